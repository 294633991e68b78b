#pragma once

#include <array>
#include <string>

#include "menus/gui_main_pop_up.h"
#include "menus/upgrade_rules.h"
#include "platform/geometry.h"
#include "world_map/main_depths.h"

// The level label as drawn: "LV.3"; above the top level "MAX".
std::string getUpgradeLevelText(int level);
// The warning banner an outcome of the upgrade button raises; -1 for none.
inline constexpr int kNoUpgradeWarning = -1;
int getUpgradeWarning(UpgradeOutcome outcome);

// One upgrade at a time, opened over the journal for the slot it names. Any outcome of the
// upgrade button closes it, so the journal beneath shows the new level at once.
class guiMainPopUpUpgradeList : public guiMainPopUp {
  public:
    guiMainPopUpUpgradeList();
    bool isBuilt() const override { return true; }
    bool isSecondLevel() const override { return true; }

    // Touch rectangles, around the room's unrounded centre.
    platform::Rect upgradeButtonRect() const;
    platform::Rect returnButtonRect() const;

    // The upgrade slot shown, 0 to 4, set by the journal before opening.
    int guiState = 0;
    // 0 upgrade, 1 return.
    std::array<int, 2> btnState{};

  protected:
    void pressWhileOpen(double x, double y) override;
    void releaseWhileOpen(double x, double y) override;
    void drawWhileOpen() override;

  private:
    void upgrade();

    platform::SpriteId shadow_, base_, upgradeButton_, returnButton_;
};
