#pragma once

#include <array>
#include <vector>

#include "menus/gui_main_pop_up.h"
#include "world_map/map_geometry.h"

// Achievements, upgrades and reputation, in three tabs. The achievements and the reputation
// lists scroll with arrows or by dragging their bar; the upgrade tab's buttons open the
// upgrade panel over the journal.
class guiMainPopUpJournal : public guiMainPopUp {
  public:
    guiMainPopUpJournal();
    bool isBuilt() const override { return true; }

    // The achievements and the cities that their lists show now, from the scroll places.
    std::vector<int> shownAchievements() const;
    std::vector<int> shownCities() const;

    // The close button.
    int btnState = 0;
    // 0 achievements, 1 upgrades, 2 reputation.
    int tabEnabled = 0;
    std::array<int, 3> tabState{};
    // 0 up arrow, 1 down arrow.
    std::array<int, 2> btnSlideEnabled{};
    int isSlideBarPressed = 0;
    // 0 the achievements list, 1 the reputation list; both keep their place when closed.
    std::array<int, 2> curSlidePos{};
    std::array<int, 2> maxSlidePos{6, 6};
    // One per upgrade slot.
    std::array<int, 5> btnUpgradeState{};

  protected:
    void pressWhileOpen(double x, double y) override;
    void holdWhileOpen(double x, double y) override;
    void releaseWhileOpen(double x, double y) override;
    void drawWhileOpen() override;

  private:
    bool upgradePanelOpen() const;
    void pressList(int list, double x, double y);
    void pressUpgradeButtons(double x, double y);
    void releaseArrows(int list);
    void openUpgradePanel(int slot);
    void drawFrame(MapPoint c);
    void drawAchievements(MapPoint c);
    void drawUpgrades(MapPoint c);
    void drawReputation(MapPoint c);
    void drawArrowsAndKnob(int list, MapPoint c);

    platform::SpriteId journal_, closeButton_, tabPage_, tabButtons_, arrows_;
    platform::SpriteId achievementKnob_, reputationKnob_, trophySmall_, trophyMedium_;
    platform::SpriteId vehicleLevel_, vehicleIcon_, partIcon_, buttonMedium_, buttonSmall_;
    platform::SpriteId cityMarker_, cityName_, gaugeBase_;
};

inline constexpr int kJournalTabAchievements = 0;
inline constexpr int kJournalTabUpgrades = 1;
inline constexpr int kJournalTabReputation = 2;
// The lists whose place curSlidePos keeps.
inline constexpr int kJournalListAchievements = 0;
inline constexpr int kJournalListReputation = 1;
// How many entries each list shows at a time.
inline constexpr int kJournalAchievementsShown = 4;
inline constexpr int kJournalCitiesShown = 3;

// The list place that a drag on a list's scroll bar picks at height y, around the room's
// centre height m; -1 when y lies beyond the bar's bands.
int getJournalDragPosition(int list, double y, double m);
