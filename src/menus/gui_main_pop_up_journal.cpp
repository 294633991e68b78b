#include "menus/gui_main_pop_up_journal.h"

#include <string>

#include "menus/gui_main_pop_up_upgrade_list.h"
#include "menus/reputation_gauge.h"
#include "menus/reputation_gem.h"
#include "menus/upgrade_rules.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "progress/banners/alarm_strings.h"
#include "state/data_manager.h"
#include "state/display_language.h"
#include "text/achievement_texts.h"
#include "text/city_names.h"
#include "text/interface_labels.h"
#include "text/language.h"
#include "text/text_markers.h"
#include "world_map/sys_main.h"

namespace {

// Everything below is measured from the room's rounded centre (c, m).
constexpr platform::Rect kCloseButton{-42, 45, 42, 61};
constexpr double kTabLeft = -42, kTabWidth = 28, kTabTop = -45, kTabBottom = -31;
constexpr double kSlideLeft = 31, kSlideRight = 40, kArrowSize = 9;
constexpr double kKnobStep = 5;

// The two scrolling lists share their controls and differ in where they stand.
struct ListLayout {
    int tab;
    double upArrowTop, downArrowTop;
    double barTop, barBottom;
    double knobTop;
    // A drag picks a place by bands down the bar; the end bands reach a little beyond it.
    double bandTop, bandHeight, endReach;
};
constexpr std::array<ListLayout, 2> kLists{{
    {kJournalTabAchievements, -20, 35, -12, 36, -11, -9, 7, 3},
    {kJournalTabReputation, -17, 34, -9, 35, -8, -5, 6, 4},
}};
constexpr int kListPlaces = 7;  // 0 to maxSlidePos

enum Arrow { kArrowUp = 0, kArrowDown = 1 };
// Arrow frames in sprMainPopUpJournalBtnSlide, up and pressed.
constexpr std::array<std::array<int, 2>, 2> kArrowFrames{{{0, 2}, {1, 3}}};

// The upgrade tab's buttons: the vehicle's long one, then the four parts.
struct UpgradeButton {
    int slot;
    double left, top;
    bool medium;
};
constexpr std::array<UpgradeButton, kUpgradeSlotCount> kUpgradeButtons{{
    {kUpgradeVehicle, -19, -18, true},
    {kUpgradeStorage, -39, 9, false},
    {kUpgradeGrill, 1, 9, false},
    {kUpgradeCounter, -39, 34, false},
    {kUpgradeReputation, 1, 34, false},
}};
// Each part's icon and level cells, in slot order 1 to 4.
struct PartPlace {
    int slot;
    double iconX, iconY, cellsX, cellsY;
};
constexpr std::array<PartPlace, 4> kPartPlaces{{
    {kUpgradeStorage, -39, -6, -22, 3},
    {kUpgradeGrill, 1, -6, 18, 3},
    {kUpgradeCounter, -39, 19, -22, 28},
    {kUpgradeReputation, 1, 19, 18, 28},
}};

constexpr double kAchievementRowStep = 16;
constexpr double kReputationRowStep = 20;
constexpr double kTrophyRowStep = 8;

constexpr platform::Color kAchievementGrey{128, 128, 128};
// The banners' two lines stand 8 apart from one unit above their point; in the journal the pair
// starts 2 lower, so the first row's upper line keeps clear of the trophy strip above the list,
// and its lower line ends 2 further left, clear of the scroll track. A pair fills its row, so the
// page rules its rows only under the trophies.
constexpr double kAchievementLinesDrop = 2;
constexpr double kAchievementLowerInset = 2;
// The vehicle's level pill holds its lettered frames, then the bare pill.
constexpr int kVehiclePillPlainFrames = 5;
constexpr MapPoint kVehiclePillMiddle{11, 4};
// The city names' row: its middle below the row's top, in the art's ink.
constexpr double kCityNameMiddle = 4;
constexpr platform::Color kCityNameInk{0x2b, 0x22, 0x30};

platform::Rect around(MapPoint c, double left, double top, double right, double bottom) {
    return {c.x + left, c.y + top, c.x + right, c.y + bottom};
}

// The two lines of an achievement's goal, the upper one from the left, the lower one to the
// right, as the banners show them.
void drawAchievementLines(platform::Graphics& g, double x, double y, int achievement, int stage) {
    const std::string text = getAchievementString(displayLanguage(), achievement, stage);
    const TextLines lines = splitTextLines(text, kBannerLineMarker);
    g.drawText(platform::Font::Tiny, x + kTwoLineUpperX, y + kTwoLineUpperY, lines.upper,
               {.color = kAchievementGrey});
    g.drawText(platform::Font::Tiny, x + kTwoLineLowerX - kAchievementLowerInset,
               y + kTwoLineLowerY, lines.lower,
               {.halign = platform::HAlign::Right, .color = kAchievementGrey});
}

// The entries of a list from its scroll place on, as many as it shows.
std::vector<int> shownFrom(int first, int shown, int count) {
    std::vector<int> out;
    for (int k = first; k < first + shown && k < count; ++k) out.push_back(k);
    return out;
}

}  // namespace

int getJournalDragPosition(int list, double y, double m) {
    const ListLayout& l = kLists[list];
    for (int i = 0; i < kListPlaces; ++i) {
        const double top = m + l.bandTop + l.bandHeight * i - (i == 0 ? l.endReach : 0);
        const double bottom =
            m + l.bandTop + l.bandHeight * (i + 1) + (i == kListPlaces - 1 ? l.endReach : 0);
        if (y >= top && y < bottom) return i;
    }
    return -1;
}

std::vector<int> guiMainPopUpJournal::shownAchievements() const {
    return shownFrom(curSlidePos[kJournalListAchievements], kJournalAchievementsShown,
                     kAchievementCount);
}

std::vector<int> guiMainPopUpJournal::shownCities() const {
    return shownFrom(curSlidePos[kJournalListReputation], kJournalCitiesShown, kCityCount);
}

guiMainPopUpJournal::guiMainPopUpJournal() {
    keepPressFlags({std::span<int>(&btnState, 1), tabState, btnSlideEnabled,
                    std::span<int>(&isSlideBarPressed, 1), btnUpgradeState});
    auto& g = gfx();
    journal_ = g.sprite("sprMainPopUpJournal");
    closeButton_ = g.sprite("sprMainPopUpJournalBtn");
    tabPage_ = g.sprite("sprMainPopUpJournalTab");
    tabButtons_ = g.sprite("sprMainPopUpJournalTabBtn");
    arrows_ = g.sprite("sprMainPopUpJournalBtnSlide");
    achievementKnob_ = g.sprite("sprMainPopUpAchievementSlideBar");
    reputationKnob_ = g.sprite("sprMainPopUpReputationSlideBar");
    trophySmall_ = g.sprite("sprMainPopUpAchievementIconTrophySmall");
    trophyMedium_ = g.sprite("sprMainPopUpAchievementIconTrophyMedium");
    vehicleLevel_ = g.sprite("sprMainPopUpUpgradeTextVehicleLevel");
    vehicleIcon_ = g.sprite("sprMainPopUpUpgradeIconVehicle");
    partIcon_ = g.sprite("sprMainPopUpUpgradeIconUpgrade");
    buttonMedium_ = g.sprite("sprMainPopUpUpgradeBtnMedium");
    buttonSmall_ = g.sprite("sprMainPopUpUpgradeBtnSmall");
    cityMarker_ = g.sprite("sprMainPopUpReputationIconMapMarker");
    cityName_ = g.sprite("sprMainPopUpReputationStringDestination");
    gaugeBase_ = g.sprite("sprMainPopUpReputationGaugeBase");
}

bool guiMainPopUpJournal::upgradePanelOpen() const {
    const sysMain* system = parentsSystem.get();
    const guiMainPopUpUpgradeList* list = system ? system->childPopUpUpgradeList.get() : nullptr;
    return list && list->enabled == 1;
}

void guiMainPopUpJournal::pressWhileOpen(double x, double y) {
    if (upgradePanelOpen()) return;
    const MapPoint c = centre();
    if (platform::strictlyInside(
            around(c, kCloseButton.left, kCloseButton.top, kCloseButton.right, kCloseButton.bottom),
            x, y))
        btnState = 1;
    for (int i = 0; i < 3; ++i) {
        const double left = kTabLeft + kTabWidth * i;
        if (platform::strictlyInside(around(c, left, kTabTop, left + kTabWidth, kTabBottom), x, y))
            tabState[i] = 1;
    }
    for (int list = 0; list < 2; ++list)
        if (kLists[list].tab == tabEnabled) pressList(list, x, y);
    if (tabEnabled == kJournalTabUpgrades) pressUpgradeButtons(x, y);
}

void guiMainPopUpJournal::pressList(int list, double x, double y) {
    const ListLayout& l = kLists[list];
    const MapPoint c = centre();
    const double up = l.upArrowTop, down = l.downArrowTop;
    if (platform::strictlyInside(around(c, kSlideLeft, up, kSlideRight, up + kArrowSize), x, y))
        btnSlideEnabled[kArrowUp] = 1;
    if (platform::strictlyInside(around(c, kSlideLeft, down, kSlideRight, down + kArrowSize), x, y))
        btnSlideEnabled[kArrowDown] = 1;
    if (platform::strictlyInside(around(c, kSlideLeft, l.barTop, kSlideRight, l.barBottom), x, y))
        isSlideBarPressed = 1;
}

void guiMainPopUpJournal::pressUpgradeButtons(double x, double y) {
    const MapPoint c = centre();
    auto& g = gfx();
    for (const UpgradeButton& b : kUpgradeButtons) {
        const platform::SpriteId s = b.medium ? buttonMedium_ : buttonSmall_;
        const platform::Rect r = platform::Rect::fromSize(c.x + b.left, c.y + b.top,
                                                          g.spriteWidth(s), g.spriteHeight(s));
        if (platform::strictlyInside(r, x, y)) btnUpgradeState[b.slot] = 1;
    }
}

void guiMainPopUpJournal::holdWhileOpen(double, double y) {
    if (isSlideBarPressed != 1) return;
    for (int list = 0; list < 2; ++list) {
        if (kLists[list].tab != tabEnabled) continue;
        const int place = getJournalDragPosition(list, y, centre().y);
        if (place >= 0) curSlidePos[list] = place;
    }
}

void guiMainPopUpJournal::releaseWhileOpen(double, double) {
    if (btnState == 1) {
        // The close button brings the journal back to its first tab; the back key does not.
        tabEnabled = kJournalTabAchievements;
        closePanel();
        audio().play("sfxTab");
    }
    for (int i = 0; i < 3; ++i) {
        if (tabState[i] != 1) continue;
        tabEnabled = i;
        audio().play("sfxTab");
    }
    for (int list = 0; list < 2; ++list)
        if (kLists[list].tab == tabEnabled) releaseArrows(list);
    if (tabEnabled == kJournalTabUpgrades)
        for (const UpgradeButton& b : kUpgradeButtons)
            if (btnUpgradeState[b.slot] == 1) openUpgradePanel(b.slot);
    btnState = 0;
    tabState.fill(0);
    btnSlideEnabled.fill(0);
    btnUpgradeState.fill(0);
    isSlideBarPressed = 0;
}

void guiMainPopUpJournal::releaseArrows(int list) {
    int& place = curSlidePos[list];
    // An arrow at the end of its list still answers with a tap, so the press is not lost.
    if (btnSlideEnabled[kArrowUp] == 1) {
        if (place > 0) --place;
        audio().play("sfxTab");
    }
    if (btnSlideEnabled[kArrowDown] == 1) {
        if (place < maxSlidePos[list]) ++place;
        audio().play("sfxTab");
    }
}

void guiMainPopUpJournal::openUpgradePanel(int slot) {
    sysMain* system = parentsSystem.get();
    guiMainPopUpUpgradeList* list = system ? system->childPopUpUpgradeList.get() : nullptr;
    if (!list) return;
    list->guiState = slot;
    // The upgrade panel opens over the journal, which stays open beneath; its sound is the
    // tap, or the refusal while that panel cannot open.
    system->openPanel(list);
}

void guiMainPopUpJournal::drawWhileOpen() {
    const MapPoint c = centre();
    drawFrame(c);
    switch (tabEnabled) {
        case kJournalTabAchievements:
            drawAchievements(c);
            break;
        case kJournalTabUpgrades:
            drawUpgrades(c);
            break;
        case kJournalTabReputation:
            drawReputation(c);
            break;
        default:
            break;
    }
}

void guiMainPopUpJournal::drawFrame(MapPoint c) {
    auto& g = gfx();
    g.drawSprite(journal_, 0, c.x, c.y);
    g.drawSprite(closeButton_, btnState, c.x, c.y + 45);
    g.drawSprite(tabPage_, tabEnabled, c.x, c.y - 30);
    g.drawSprite(tabButtons_, tabEnabled, c.x, c.y - 45);
}

void guiMainPopUpJournal::drawArrowsAndKnob(int list, MapPoint c) {
    const ListLayout& l = kLists[list];
    auto& g = gfx();
    g.drawSprite(arrows_, kArrowFrames[kArrowUp][btnSlideEnabled[kArrowUp]], c.x + kSlideLeft,
                 c.y + l.upArrowTop);
    g.drawSprite(arrows_, kArrowFrames[kArrowDown][btnSlideEnabled[kArrowDown]], c.x + kSlideLeft,
                 c.y + l.downArrowTop);
    const platform::SpriteId knob =
        list == kJournalListAchievements ? achievementKnob_ : reputationKnob_;
    g.drawSprite(knob, 0, c.x + kSlideLeft, c.y + l.knobTop + kKnobStep * curSlidePos[list]);
}

void guiMainPopUpJournal::drawAchievements(MapPoint c) {
    const dataManager* data = findDataManager();
    if (!data) return;
    auto& g = gfx();
    drawArrowsAndKnob(kJournalListAchievements, c);
    // The row of all trophies stays put while the list below scrolls.
    for (int a = 0; a < kAchievementCount; ++a)
        g.drawSprite(trophySmall_, data->achievementState[a], c.x - 40 + kTrophyRowStep * a,
                     c.y - 28);
    const std::vector<int> shown = shownAchievements();
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const int a = shown[k];
        const int stage = data->achievementState[a];
        const double row = kAchievementRowStep * static_cast<double>(k);
        g.drawSprite(trophyMedium_, stage, c.x - 38, c.y - 18 + row);
        drawAchievementLines(g, c.x - 4, c.y - 24 + kAchievementLinesDrop + row, a, stage);
    }
}

void guiMainPopUpJournal::drawUpgrades(MapPoint c) {
    const dataManager* data = findDataManager();
    if (!data) return;
    auto& g = gfx();
    const int vehicle = data->upgradeState[kUpgradeVehicle];
    // In Korean the bare pill (frames 5 on), with the level written over it after the buttons,
    // whose pressed face covers the row.
    const bool korean = isKorean(data->language);
    g.drawSprite(vehicleLevel_, (korean ? kVehiclePillPlainFrames : 0) + vehicle, c.x + 18,
                 c.y - 26);
    g.drawSprite(vehicleIcon_, vehicle, c.x - 38, c.y - 27);
    for (const PartPlace& p : kPartPlaces) {
        g.drawSprite(partIcon_, p.slot - 1, c.x + p.iconX, c.y + p.iconY);
        drawUpgradeGauge(p.slot, c.x + p.cellsX, c.y + p.cellsY);
    }
    for (const UpgradeButton& b : kUpgradeButtons)
        g.drawSprite(b.medium ? buttonMedium_ : buttonSmall_, btnUpgradeState[b.slot], c.x + b.left,
                     c.y + b.top);
    if (korean) {
        platform::TextStyle style{.halign = platform::HAlign::Center,
                                  .valign = platform::VAlign::Middle};
        setUpgradeLevelColor(vehicle - 1, style);
        g.drawText(platform::Font::Tiny, c.x + 18 + kVehiclePillMiddle.x,
                   c.y - 26 + kVehiclePillMiddle.y, getLevelText(data->language, vehicle), style);
    }
}

void guiMainPopUpJournal::drawReputation(MapPoint c) {
    const dataManager* data = findDataManager();
    if (!data) return;
    auto& g = gfx();
    drawArrowsAndKnob(kJournalListReputation, c);
    // Locked cities are listed like the others: the journal shows where fame can still grow.
    const std::vector<int> shown = shownCities();
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const int city = shown[k];
        const double row = kReputationRowStep * static_cast<double>(k);
        g.drawSprite(cityMarker_, city, c.x - 38, c.y - 15 + row);
        if (isKorean(data->language)) {
            // The art spells the English name; Korean writes it where the art's letters stand.
            g.drawText(platform::Font::Tiny, c.x - 21, c.y - 15 + row + kCityNameMiddle,
                       getDestinationName(data->language, city),
                       {.valign = platform::VAlign::Middle, .color = kCityNameInk});
        } else {
            g.drawSprite(cityName_, city, c.x - 22, c.y - 15 + row);
        }
        g.drawSprite(gaugeBase_, city, c.x - 20, c.y - 5 + row);
        drawReputationGauge(kReputationGaugeNarrow, data->reputation[city], c.x - 19,
                            c.y - 4 + row);
    }
    drawReputationGem(c.x, c.y);
}
