// The imitated panels of the main-screen lesson, laid out as the real ones and showing the
// record's real values. Each step shows at most one panel, or a panel with a second one on it.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "menus/gui_main_pop_up_destination.h"
#include "menus/gui_main_pop_up_save.h"
#include "menus/gui_main_pop_up_unlock.h"
#include "menus/gui_main_pop_up_upgrade_list.h"
#include "menus/market_prices.h"
#include "menus/reputation_gauge.h"
#include "menus/reputation_gem.h"
#include "menus/upgrade_rules.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "progress/banners/alarm_strings.h"
#include "progress/quests/quest_panel_layout.h"
#include "progress/quests/quest_targets.h"
#include "state/data_manager.h"
#include "text/city_names.h"
#include "text/food_names.h"
#include "text/interface_labels.h"
#include "text/system_messages.h"
#include "tutorials/lesson_geometry.h"
#include "tutorials/tutorial_drawing.h"
#include "tutorials/tutorial_main.h"
#include "tutorials/tutorial_main_script.h"

namespace {

using platform::Font;
using platform::HAlign;
using platform::VAlign;

constexpr platform::Color kOrange{255, 160, 64};
// Shared by the common dimming in drawTutorialMainPopUp and by the panels that dim for themselves,
// so the screen behind darkens by the same amount in either case.
constexpr double kPanelShadow = 25;

// Everything a panel needs: the room's points, the record, and what the step presses.
struct PanelView {
    // The graphics and the record are held by reference, so a view is good only while both live;
    // drawTutorialMainPopUp builds a fresh one for each call instead of keeping it.
    platform::Graphics& g;
    const dataManager& data;
    LessonGeometry geo;
    int step;
    // Frame of the button the step waits for, 0 when at rest. A drawing function gives it to that
    // one button and fixed frames to the rest, since two buttons sharing it would look pressed
    // together.
    int button;
    int amount;
    int saveSucceeded;

    platform::SpriteId sprite(const char* name) const { return g.sprite(name); }
    void put(const char* name, int frame, double x, double y) const {
        g.drawSprite(g.sprite(name), frame, x, y);
    }
    void text(Font font, double x, double y, const std::string& s,
              platform::TextStyle style) const {
        g.drawText(font, x, y, s, style);
    }
    // The comparison is exact, so an empty or lower-case value yields frame 0. The ID card uses
    // this one result for both the portrait and the gender sprite, which keeps the two in
    // agreement.
    int genderFrame() const { return data.gender == "FEMALE" ? 1 : 0; }
};

// A count in tiny white figures with a one-unit black outline, centred on (x, y).
void drawOutlinedCount(const PanelView& v, double x, double y, int count) {
    const std::string s = std::to_string(count);
    platform::TextStyle style{
        .halign = HAlign::Center, .valign = VAlign::Middle, .color = platform::kBlack};
    constexpr double kOutline[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& o : kOutline) v.text(Font::Tiny, x + o[0], y + o[1], s, style);
    style.color = platform::kWhite;
    v.text(Font::Tiny, x, y, s, style);
}

// The button is drawn at m + 45, while step 2's press area, m + 42 to m + 64, is a separate number
// in tutorial_main_script.cpp. Moving a button here means moving its area and pointer there too;
// the same holds for the other panels.
void drawIdCard(const PanelView& v) {
    const double c = v.geo.c, m = v.geo.m;
    v.put("sprMainPopUpIDCard", 0, c, m);
    v.put("sprMainPopUpIDCardBtn", v.button, c, m + 45);
    v.put("sprMainPopUpIDCardPlace", 0, c + 15, m - 14);
    v.put("sprMainPopUpIDCardPortrait", v.genderFrame(), c + 9, m + 18);
    v.put("sprMainPopUpIDCardGender", v.genderFrame(), c + 13, m + 18);
    v.text(Font::General, c, m + 20, v.data.stringName,
           {.halign = HAlign::Center, .color = platform::kWhite});
}

// Lays the first nine food counts out as a grid read row by row, so foodSupply needs at least nine
// entries. Row 2, column 1 shows entry 7 at (c, m + 45): 3 * 2 + 1 for the index, 8 + 37 for the
// height.
void drawInventory(const PanelView& v) {
    const double c = v.geo.c, m = v.geo.m;
    v.put("sprMainPopUpInventory", 0, c, m);
    v.put("sprMainPopUpInventoryBtn", v.button, c, m + 64);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            drawOutlinedCount(v, c + 25 * (column - 1), m + 8 + 37 * (row - 1),
                              v.data.foodSupply[3 * row + column]);
    v.text(Font::Tiny, c + 15, m - 60, std::to_string(v.data.maxWeight),
           {.halign = HAlign::Right, .color = platform::kWhite});
}

// Step 5 carries the save effect and step 6 shows this panel, so the message is chosen by the flag
// handed in and a failed write is reported here as well.
void drawSave(const PanelView& v) {
    const double c = v.geo.c, m = v.geo.m;
    v.put("sprMainPopUpSave", 0, c, m);
    v.put("sprMainPopUpSaveBtn", v.button, c, m + 10);
    v.text(Font::General, c, m - 7, std::string(getSaveMessage(v.data.language, v.saveSucceeded)),
           {.halign = HAlign::Center, .color = platform::kBlack});
}

// Paints the frame shared by the journal's tabs and must run before a tab's own content, which is
// drawn over it. The tab number picks both the page and the highlighted tab button. Without
// closeLive the close button stays at frame 0, because the step is waiting for some other press.
void drawJournal(const PanelView& v, int tab, bool closeLive) {
    const double c = v.geo.c, m = v.geo.m;
    v.put("sprMainPopUpJournal", 0, c, m);
    v.put("sprMainPopUpJournalBtn", closeLive ? v.button : 0, c, m + 45);
    v.put("sprMainPopUpJournalTab", tab, c, m - 30);
    v.put("sprMainPopUpJournalTabBtn", tab, c, m - 45);
}

// Shows the list at its top position: the slide bar and its two buttons are fixed, and the rows
// below are the first four achievements.
void drawAchievementsTab(const PanelView& v) {
    const double c = v.geo.c, m = v.geo.m;
    drawJournal(v, 0, false);
    v.put("sprMainPopUpJournalBtnSlide", 0, c + 31, m - 20);
    v.put("sprMainPopUpJournalBtnSlide", 1, c + 31, m + 35);
    v.put("sprMainPopUpAchievementSlideBar", 0, c + 31, m - 11);
    // One small trophy for each achievement, 8 units apart from c - 40, with its recorded state as
    // the frame. The strip grows to the right with kAchievementCount, so its width on the page has
    // to be checked if that constant rises.
    for (int i = 0; i < kAchievementCount; ++i)
        v.put("sprMainPopUpAchievementIconTrophySmall", v.data.achievementState[i], c - 40 + 8 * i,
              m - 28);
    // Rows are 16 units apart, the text 6 units above its trophy's point: row 2 has the trophy at
    // m + 14 and the text at m + 8. The same state drives both.
    for (int k = 0; k < 4; ++k) {
        v.put("sprMainPopUpAchievementIconTrophyMedium", v.data.achievementState[k], c - 38,
              m - 18 + 16 * k);
        drawAchievementString(c - 4, m - 24 + 16 * k, k, v.data.achievementState[k]);
    }
}

// Serves steps 9 and 11 by itself and lies under the upgrade list in step 10. Levels come from the
// record, so an upgrade paid for in between appears when the tab returns in step 11.
void drawUpgradesTab(const PanelView& v) {
    const double c = v.geo.c, m = v.geo.m;
    drawJournal(v, 1, false);
    const int vehicle = v.data.upgradeState[kUpgradeVehicle];
    v.put("sprMainPopUpUpgradeTextVehicleLevel", vehicle, c + 18, m - 26);
    v.put("sprMainPopUpUpgradeIconVehicle", vehicle, c - 38, m - 27);
    v.put("sprMainPopUpUpgradeBtnMedium", 0, c - 19, m - 18);
    struct Part {
        double x, y;
    };
    // Offsets of the four parts from the panel's centre, left to right and then down. Their order
    // must follow both the icon frames, counted from 0, and the upgrade slots, counted from 1: i =
    // 2 is icon 2 and slot 3, drawn at (c - 39, m + 25).
    constexpr std::array<Part, 4> kParts{{{-39, 0}, {1, 0}, {-39, 25}, {1, 25}}};
    for (int i = 0; i < 4; ++i) {
        const double x = c + kParts[i].x, y = m + kParts[i].y;
        const int slot = i + 1;
        v.put("sprMainPopUpUpgradeIconUpgrade", i, x, y - 6);
        // The grill's button is the one the upgrade step waits for.
        const bool live = v.step == 9 && slot == kUpgradeGrill;
        // The step test matters because this tab is also drawn in step 10, when the button frame
        // belongs to the list on top; without it the grill's button would move together with that
        // one.
        v.put("sprMainPopUpUpgradeBtnSmall", live ? v.button : 0, x, y + 9);
        drawUpgradeGauge(slot, x + 17, y + 3);
    }
}

// Dims what is already on the screen, so the upgrades tab has to be drawn first. The upgrade
// button follows the press, while the return button keeps frame 0.
void drawUpgradeList(const PanelView& v) {
    const double c = v.geo.c, m = v.geo.m;
    drawShadowRectangle(kPanelShadow);
    v.put("sprMainPopUpUpgradeListShadow", 0, c, m);
    v.put("sprMainPopUpUpgradeListBase", kUpgradeGrill, c, m);
    v.put("sprMainPopUpUpgradeListBtnUpgrade", v.button, c - 35, m + 12);
    v.put("sprMainPopUpUpgradeListBtnReturn", 0, c + 19, m + 12);
    const int level = v.data.upgradeState[kUpgradeGrill];
    platform::TextStyle current{.halign = HAlign::Right};
    // The colour index runs one behind the level: at level 1 the current level is coloured with
    // index 0 and the next one, level 2, with index 1.
    setUpgradeLevelColor(level - 1, current);
    v.text(Font::General, c - 7, m - 11, getUpgradeLevelText(level), current);
    platform::TextStyle next{};
    setUpgradeLevelColor(level, next);
    v.text(Font::General, c + 6, m - 11, getUpgradeLevelText(level + 1), next);
    v.text(Font::General, c + 17, m + 1, getUpgradeCostString(kUpgradeGrill),
           {.halign = HAlign::Right, .color = kOrange});
}

// Step 12 waits for the journal to be closed, so this is the tab that passes closeLive as true.
// The city index picks marker, name, gauge base and recorded reputation alike, so all four must
// keep the same city order.
void drawReputationTab(const PanelView& v) {
    const double c = v.geo.c, m = v.geo.m;
    drawJournal(v, 2, true);
    for (int city = 0; city < 3; ++city) {
        const double y = m - 15 + 20 * city;
        v.put("sprMainPopUpReputationIconMapMarker", city, c - 38, y);
        v.put("sprMainPopUpReputationStringDestination", city, c - 22, y);
        v.put("sprMainPopUpReputationGaugeBase", city, c - 20, y + 10);
        drawReputationGauge(kReputationGaugeNarrow, v.data.reputation[city], c - 19, y + 11);
    }
    drawReputationGem(c, m);
}

void drawSettings(const PanelView& v) {
    const double c = v.geo.c, m = v.geo.m;
    v.put("sprMainPopUpSetting", 0, c, m);
    v.put("sprMainPopUpSettingBtn", v.button, c, m + 57);
    v.put("sprMainPopUpSettingBtn", 2, c + 46, m + 57);
    // Order matters: entry 0 is drawn in the row with icon 0 and entry 1 in the row with icon 1,
    // 20 units lower.
    const std::array<int, 2> volumes{v.data.volumeMusic, v.data.volumeSound};
    for (int row = 0; row < 2; ++row) {
        const double y = m - 49 + 20 * row;
        v.put("sprMainPopUpSettingIconVolume", row, c - 40, y - 2);
        v.put("sprMainPopUpSettingGaugeBase", 0, c - 21, y);
        v.put("sprMainPopUpSettingGaugeBtn", 0, c - 21, y);
        v.put("sprMainPopUpSettingGaugeBtn", 2, c + 28, y);
        // One cell for each volume point, 8 units apart: volume 3 fills cells at c - 11, c - 3 and
        // c + 5, and volume 0 leaves the gauge empty.
        for (int i = 0; i < volumes[row]; ++i)
            v.put("sprMainPopUpSettingGaugeCell", 0, c - 11 + 8 * i, y + 1);
    }
    v.put("sprMainPopUpSettingBtnLong", 0, c, m - 6);
    v.text(Font::Tiny, c - 42, m + 20, std::string(getLabel(v.data.language, Label::SignIn)),
           {.color = platform::kBlack});
    v.put("sprMainPopUpSettingBtnLong", 2, c, m + 34);
}

// The destination panel's main button shows what it would do in each step.
int destinationMainFrame(int step) {
    // Step 17 belongs here although its press goes to the unlock panel: the destination panel is
    // still visible underneath and has to keep offering the licence.
    if (step == 16 || step == 17) return 4;  // buy the licence
    if (step == 19) return 2;                // travel
    return 0;                                // open for business
}

// Draws the panel without dimming, because it also serves as the lower layer under the unlock and
// store panels, which dim it themselves. When it is shown alone, the caller dims the map
// beforehand.
void drawDestination(const PanelView& v) {
    const double c = v.geo.c, m = v.geo.m;
    const int step = v.step;
    v.put("sprMainPopUpDestination", 0, c, m);
    // Steps in which the main button is the one waited for. Step 17 is left out, since the press
    // then belongs to the unlock panel's button.
    const bool mainLive = step == 16 || step == 19 || step == 30;
    // The button's rest frames lie two apart with the pressed frame following, so the frame offset
    // must be 0 or 1: step 16 goes from 4 to 5, step 19 from 2 to 3, step 30 from 0 to 1. An
    // offset of 2 would run into the next button's pair.
    v.put("sprMainPopUpDestinationBtn", destinationMainFrame(step) + (mainLive ? v.button : 0),
          c - 70, m + 20);
    v.put("sprMainPopUpDestinationBtn", 6 + (step == 25 ? v.button : 0), c, m + 20);
    // The shop button keeps frame 2 before step 22, follows the press in step 22 and rests at
    // frame 0 afterwards, also while the store lies over it.
    const int shopFrame = step < 22 ? 2 : step == 22 ? v.button : 0;
    v.put("sprMainPopUpDestinationBtnShop", shopFrame, c + 47, m - 17);
    const int city = kMainLessonCity;
    // Read from the record on each draw, so the marker changes by itself once the licence has been
    // entered there.
    v.put(v.data.cityEnabled[city] == 1 ? "sprMainMapMarkersEnabled" : "sprMainMapMarkersDisabled",
          city, c - 23, m - 7);
    v.put("sprMainPopUpDestinationIconWeather", v.data.weather[city][0], c - 35, m);
    v.put("sprMainPopUpDestinationIconDelay", 0, c - 34, m + 7);
    const platform::TextStyle white{.valign = VAlign::Middle, .color = platform::kWhite};
    v.text(Font::General, c - 22, m + 7, std::string(getLabel(v.data.language, Label::Arrival)),
           white);
    platform::TextStyle right = white;
    right.halign = HAlign::Right;
    v.text(Font::General, c + 67, m + 7, getArrivalDaysText(v.data.language, 0), right);
    platform::TextStyle centred = white;
    centred.halign = HAlign::Center;
    v.text(Font::General, c + 17, m - 18, std::string(getDestinationName(v.data.language, city)),
           centred);
    drawReputationGauge(kReputationGaugeWide, v.data.reputation[city], c - 8, m - 3);
}

// Expects the destination panel to be drawn already and dims it. The marker is the enabled one
// whatever the record says, showing what the licence buys.
void drawUnlock(const PanelView& v) {
    const double c = v.geo.c, m = v.geo.m;
    drawShadowRectangle(kPanelShadow);
    v.put("sprMainPopUpUnlock", 0, c, m);
    v.put("sprMainPopUpUnlockBtnLong", v.button, c + 26, m + 12);
    v.put("sprMainPopUpUnlockBtnShort", 0, c + 26, m + 12);
    v.put("sprMainMapMarkersEnabled", kMainLessonCity, c - 29, m);
    v.text(Font::General, c + 11, m - 11,
           std::string(getDestinationName(v.data.language, kMainLessonCity)),
           {.halign = HAlign::Center, .valign = VAlign::Middle, .color = platform::kWhite});
    v.text(Font::General, c + 24, m + 1, getUnlockCostText(getUnlockCost()),
           {.halign = HAlign::Right, .valign = VAlign::Middle, .color = platform::kWhite});
}

// Placed from the room's lower edge, not its centre. The plus button at y0 + 26 is h - 94, inside
// step 23's area of h - 96 to h - 74, and the purchase button at y0 + 42 is h - 78, inside step
// 24's; changing y0 breaks both matches.
void drawStore(const PanelView& v) {
    const double x0 = 4, y0 = v.geo.h - 120;
    drawShadowRectangle(kPanelShadow);
    v.put("sprMainPopUpStore", 0, x0, y0);
    v.put("sprMainPopUpStoreBtn", v.step == kMainMushroomStep ? v.button : 0, x0, y0 + 26);
    v.put("sprMainPopUpStoreBtn", 2, x0 + 68, y0 + 26);
    v.put("sprMainPopUpStoreBtn", 4, x0 + 68, y0 + 42);
    v.put("sprMainPopUpStoreBtnPurchase", v.step == kMainBuyStep ? v.button : 0, x0, y0 + 42);
    const int city = kMainLessonCity;
    v.put("sprMainPopUpStoreIconResource", city, x0 + 1, y0 + 10);
    // Computed from the record alone, so the Mushrooms being chosen do not count towards the load
    // shown until they are entered there.
    const int load = getFoodLoad(v.data);
    const platform::TextStyle right{.halign = HAlign::Right, .color = platform::kWhite};
    v.text(Font::Tiny, x0 + 48, y0 - 2,
           std::to_string(load) + "/" + std::to_string(v.data.maxWeight), right);
    v.text(Font::General, x0 + 20, y0 + 13, std::string(getResourceName(v.data.language, city)),
           {.color = platform::kWhite});
    v.text(Font::General, x0 + 64, y0 + 29, std::to_string(v.amount), right);
    // Prices are shown as money going out: at a price of 5 with 8 chosen, the two figures read -5
    // and -40. With nothing chosen the total is a plain 0.
    const int price = getPriceFood(city);
    v.text(Font::Tiny, x0 + 81, y0 + 7, std::to_string(-price), right);
    v.text(Font::Tiny, x0 + 68, y0 - 2, std::to_string(-price * v.amount), right);
}

// Stands on the room's lower edge like the store and dims the map itself, so the caller must not
// dim again. The long button uses frame 4 at rest and 5 when pressed.
void drawQuest(const PanelView& v) {
    const double x0 = 4, y0 = v.geo.h - 72;
    drawShadowRectangle(kPanelShadow);
    v.put("sprMainPopUpQuest", 0, x0, y0);
    // Main quest 0 is done: its long button cashes it in.
    constexpr int kCashInFrame = 4;
    v.put("sprMainPopUpQuestBtnLong", kCashInFrame + v.button, x0, y0 - 16);
    v.put("sprMainPopUpQuestBtnShort", 0, x0 + 80, y0 - 16);
    drawQuestPanelWords(v.data.language, 0, 0);
}

void drawReward(const PanelView& v) {
    const double c = v.geo.c, m = v.geo.m;
    v.put("sprMainPopUpReward", 0, c, m);
    v.put("sprMainPopUpRewardBtn", v.button, c, m + 6);
    v.text(Font::General, c + 14, m - 5, "+" + std::to_string(getRewardCurrency()),
           {.valign = VAlign::Middle, .color = kOrange});
}

// Which panel each step shows; the map is dimmed under a panel unless a second panel on top of
// it does the dimming.
enum class Panel {
    None,
    IdCard,
    Inventory,
    Save,
    Achievements,
    Upgrades,
    UpgradeList,
    Reputation,
    Settings,
    Destination,
    Unlock,
    Store,
    Quest,
    Reward
};

struct StepPanel {
    int step;
    Panel panel;
};

// Steps without an entry show no panel. A step may appear once, as the first match wins, and the
// array's size has to be raised when a row is added.
constexpr std::array<StepPanel, 19> kStepPanels{{
    {2, Panel::IdCard},       {4, Panel::Inventory},   {6, Panel::Save},
    {8, Panel::Achievements}, {9, Panel::Upgrades},    {10, Panel::UpgradeList},
    {11, Panel::Upgrades},    {12, Panel::Reputation}, {14, Panel::Settings},
    {16, Panel::Destination}, {17, Panel::Unlock},     {19, Panel::Destination},
    {22, Panel::Destination}, {23, Panel::Store},      {24, Panel::Store},
    {25, Panel::Destination}, {27, Panel::Quest},      {28, Panel::Reward},
    {30, Panel::Destination},
}};

Panel panelOf(int step) {
    for (const StepPanel& p : kStepPanels)
        if (p.step == step) return p.panel;
    return Panel::None;
}

}  // namespace

// Looks up the step's panel, then draws in layers from back to front. Dimming is done once per
// call, either here or inside the upper panel, because a second shadow would darken the screen
// further.
void drawTutorialMainPopUp(int step, int buttonState, int amount, int saveSucceeded) {
    const Panel panel = panelOf(step);
    const dataManager* data = findDataManager();
    // Must stay ahead of the view, which dereferences the record; without a record nothing is
    // drawn.
    if (panel == Panel::None || !data) return;
    auto& rt = platform::Runtime::current();
    const PanelView v{
        rt.gfx(),     *data,       LessonGeometry::ofRoom(rt.roomWidth(), rt.roomHeight()),
        step,         buttonState, amount,
        saveSucceeded};
    // These panels do their own dimming and therefore return before the common shadow. In the
    // two-layer cases the lower panel goes first, so that the shadow falls on it and not on the
    // panel above.
    switch (panel) {
        case Panel::UpgradeList:
            // The journal lies undimmed under the upgrade list, which dims it.
            drawUpgradesTab(v);
            drawUpgradeList(v);
            return;
        case Panel::Unlock:
            drawDestination(v);
            drawUnlock(v);
            return;
        case Panel::Store:
            drawDestination(v);
            drawStore(v);
            return;
        case Panel::Quest:
            drawQuest(v);
            return;
        default:
            break;
    }
    drawShadowRectangle(kPanelShadow);
    switch (panel) {
        case Panel::IdCard:
            drawIdCard(v);
            break;
        case Panel::Inventory:
            drawInventory(v);
            break;
        case Panel::Save:
            drawSave(v);
            break;
        case Panel::Achievements:
            drawAchievementsTab(v);
            break;
        case Panel::Upgrades:
            drawUpgradesTab(v);
            break;
        case Panel::Reputation:
            drawReputationTab(v);
            break;
        case Panel::Settings:
            drawSettings(v);
            break;
        case Panel::Destination:
            drawDestination(v);
            break;
        case Panel::Reward:
            drawReward(v);
            break;
        default:
            break;
    }
}
