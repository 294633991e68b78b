/*
 * Drives the journal and the other bottom-bar panels with simulated touches on a headless main
 * screen, then checks the panel's state, the sounds played and popUpState. PanelVisit opens a
 * panel and clears the audio history, so that a test hears only what it does afterwards. Tap
 * places are offsets from getMapCentre(). The bar's bands, the reputation gauge, the gems and the
 * inventory grid are checked by calling their functions directly, without a screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_screen_fixture.h"
#include "menus/gui_main_pop_up_id_card.h"
#include "menus/gui_main_pop_up_inventory.h"
#include "menus/gui_main_pop_up_journal.h"
#include "menus/gui_main_pop_up_upgrade_list.h"
#include "menus/reputation_gauge.h"
#include "menus/reputation_gem.h"
#include "world_map/main_controls.h"

namespace {

// The main screen with one of its bottom-bar panels opened by a tap on its button.
struct PanelVisit {
    void open(MainControl button) {
        ms.open();
        tapButton(button);
    }
    void tapButton(MainControl button) {
        // The layout depends on the banner's height, so the rectangle is worked out anew at each
        // tap.
        const platform::Rect r =
            getMainControlRect(button, getMainLayout(ms.system().bannerHeight));
        ms.game.tap((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        // Drops the sound of the button itself; otherwise each expected history would have to
        // begin with it.
        ms.audio().clearHistory();
    }
    guiMainPopUpJournal& journal() { return *ms.system().childPopUpJournal; }
    // A tap at an offset from the room's rounded centre.
    void tapAt(double dx, double dy) {
        const MapPoint c = getMapCentre();
        ms.game.tap(c.x + dx, c.y + dy);
    }
    // Tabs are 28 wide and start 42 left of the centre; the added 14 reaches the middle. Tabs 0, 1
    // and 2 are thus tapped at -28, 0 and 28.
    void tapTab(int tab) { tapAt(-42 + 28 * tab + 14, -38); }
    // Sends a lone move in the scroll bar's column, 35 right of the centre. With no press of its
    // own, it can only continue a drag that an earlier press began.
    void move(double dy) {
        platform::FrameInput in;
        in.touches.push_back(
            {platform::TouchPhase::Move, getMapCentre().x + 35, getMapCentre().y + dy});
        ms.game.frame(in);
    }

    MainScreenGame ms;
};

// The arrows' middles, from the centre: the two lists stand a little apart.
struct ArrowPlace {
    int tab;
    double up, down;
};
// Indexed by list number, 0 for achievements and 1 for reputation, in the same order as
// curSlidePos. The tab to tap is kept apart because its number need not equal the list's.
constexpr ArrowPlace kArrows[] = {{kJournalTabAchievements, -15, 39},
                                  {kJournalTabReputation, -12, 38}};

TEST(Journal, TabsSwitchAndOnlyTheCloseButtonGoesBackToTheFirst) {
    struct Case {
        bool backKey;
        int tabOnReopening;
    };
    // The close button returns the journal to the achievements tab, while the back key keeps the
    // tab that was open last.
    for (const Case& k : {Case{false, kJournalTabAchievements}, Case{true, kJournalTabUpgrades}}) {
        PanelVisit v;
        v.open(MainControl::Journal);
        ASSERT_EQ(v.journal().enabled, 1);
        // The second tap on tab 1 lands on the tab already open. It changes nothing but still
        // sounds, hence three sfxTab below.
        for (int tab : {2, 1, 1}) {
            v.tapTab(tab);
            EXPECT_EQ(v.journal().tabEnabled, tab);
        }
        // Two different places that are not 0, so that a reset or a swap of the lists would show
        // after reopening. Both ways of closing must keep them.
        v.journal().curSlidePos = {4, 2};
        EXPECT_EQ(v.ms.audio().history(), std::vector<std::string>(3, "sfxTab"));
        if (k.backKey) {
            v.ms.backKey();
        } else {
            v.tapAt(0, 53);
        }
        EXPECT_EQ(v.journal().enabled, 0);
        EXPECT_EQ(v.ms.system().popUpState, 0);
        v.tapButton(MainControl::Journal);
        EXPECT_EQ(v.journal().tabEnabled, k.tabOnReopening);
        EXPECT_EQ(v.journal().curSlidePos, (std::array<int, 2>{4, 2}));
    }
}

TEST(Journal, ArrowsScrollWithinTheListsAndAlwaysAnswer) {
    struct Case {
        int list, from;
        bool down;
        int to;
    };
    const Case cases[] = {
        {0, 0, true, 1}, {0, 0, false, 0}, {0, 6, true, 6}, {0, 6, false, 5},
        {1, 3, true, 4}, {1, 0, false, 0}, {1, 6, true, 6}, {1, 1, false, 0},
    };
    // Places run from 0 to 6. An arrow at the end of its list, such as down from 6, leaves the
    // place alone but still plays sfxTab rather than sfxDisabled.
    for (const Case& k : cases) {
        PanelVisit v;
        v.open(MainControl::Journal);
        const ArrowPlace& a = kArrows[k.list];
        v.tapTab(a.tab);
        v.journal().curSlidePos[k.list] = k.from;
        v.ms.audio().clearHistory();
        v.tapAt(35, k.down ? a.down : a.up);
        EXPECT_EQ(v.journal().curSlidePos[k.list], k.to) << k.list << " from " << k.from;
        // With two lists, 1 - list is the other one; its place must not move along.
        EXPECT_EQ(v.journal().curSlidePos[1 - k.list], 0);
        EXPECT_EQ(v.ms.audio().history(), std::vector<std::string>{"sfxTab"});
    }
}

TEST(Journal, DragBandsReachPastTheEndsOfTheBar) {
    struct Case {
        int list;
        double y;
        int place;
    };
    const Case cases[] = {
        {0, -12, 0}, {0, -11, 0}, {0, -13, -1}, {0, -2, 1}, {0, 32.9, 5}, {0, 38, 6},  {0, 42.9, 6},
        {0, 43, -1}, {1, -9, 0},  {1, -10, -1}, {1, 1, 1},  {1, 40, 6},   {1, 41, -1},
    };
    // The centre is passed as 120, so offset -12 means y = 108. The first list answers from -12 up
    // to but not including 43, the second from -9 up to but not including 41. Outside these limits
    // the answer is -1, which stands for no place and not for the nearest end.
    for (const Case& k : cases)
        EXPECT_EQ(getJournalDragPosition(k.list, 120 + k.y, 120), k.place)
            << k.list << " at m" << k.y;
}

TEST(Journal, DraggingTheBarScrollsUntilTheRelease) {
    PanelVisit v;
    v.open(MainControl::Journal);
    const MapPoint c = getMapCentre();
    // The press alone already scrolls: offset 20 gives place 4 before any move arrives.
    v.ms.game.frame(HeadlessGame::press(c.x + 35, c.y + 20));
    EXPECT_EQ(v.journal().isSlideBarPressed, 1);
    EXPECT_EQ(v.journal().curSlidePos[0], 4);
    v.move(38);
    EXPECT_EQ(v.journal().curSlidePos[0], 6);
    v.move(80);  // beyond every band: the place stays
    EXPECT_EQ(v.journal().curSlidePos[0], 6);
    v.move(-11);
    EXPECT_EQ(v.journal().curSlidePos[0], 0);
    v.ms.game.frame(HeadlessGame::release(c.x + 35, c.y - 11));
    EXPECT_EQ(v.journal().isSlideBarPressed, 0);
    // A later press elsewhere is no drag.
    v.ms.game.frame(HeadlessGame::press(c.x, c.y));
    // Offset 30 lies inside the bands, where 20 already gave place 4. Staying at 0 therefore shows
    // that the release ended the drag and that a press off the bar does not start one.
    v.move(30);
    EXPECT_EQ(v.journal().curSlidePos[0], 0);
}

// The achievements show four rows and the cities three. At the last place, 6, the windows end at
// achievement 9 and city 8, so both lists share the range 0 to 6 although their lengths differ.
TEST(Journal, ListsShowTheirWindowFromTheScrollPlace) {
    PanelVisit v;
    v.open(MainControl::Journal);
    struct Case {
        int place;
        std::vector<int> achievements, cities;
    };
    const Case cases[] = {
        {0, {0, 1, 2, 3}, {0, 1, 2}},
        {3, {3, 4, 5, 6}, {3, 4, 5}},
        {6, {6, 7, 8, 9}, {6, 7, 8}},
    };
    // One visit serves all cases, since each sets both places before reading the windows.
    for (const Case& k : cases) {
        v.journal().curSlidePos = {k.place, k.place};
        EXPECT_EQ(v.journal().shownAchievements(), k.achievements);
        EXPECT_EQ(v.journal().shownCities(), k.cities);
    }
}

TEST(Journal, UpgradeButtonsOpenTheUpgradePanelOverTheJournal) {
    struct Case {
        int slot;
        double dx, dy;
    };
    const Case cases[] = {
        {0, 10, -13}, {1, -20, 13}, {2, 20, 13}, {3, -20, 38}, {4, 20, 38},
    };
    // Slot 0 stands alone at the top and slots 1 to 4 form two rows of two below it. Each case
    // needs a new visit, because an upgrade panel left open would make the journal ignore the next
    // tap.
    for (const Case& k : cases) {
        PanelVisit v;
        v.open(MainControl::Journal);
        v.tapTab(kJournalTabUpgrades);
        v.ms.audio().clearHistory();
        v.tapAt(k.dx, k.dy);
        guiMainPopUpUpgradeList& list = *v.ms.system().childPopUpUpgradeList;
        // The slot is handed over even when the panel is refused, so this holds whether or not the
        // list is built.
        EXPECT_EQ(list.guiState, k.slot);
        // It opens once it is built; until then the main screen refuses it.
        EXPECT_EQ(list.enabled, list.isBuilt() ? 1 : 0);
        EXPECT_EQ(v.ms.audio().history(),
                  std::vector<std::string>{list.isBuilt() ? "sfxTab" : "sfxDisabled"});
        EXPECT_EQ(v.journal().enabled, 1);
        EXPECT_EQ(v.ms.system().popUpState, 1);
        EXPECT_EQ(v.journal().btnUpgradeState, (std::array<int, 5>{}));
    }
}

TEST(Journal, IgnoresPressesWhileTheUpgradePanelIsOpen) {
    PanelVisit v;
    v.open(MainControl::Journal);
    v.tapTab(kJournalTabUpgrades);
    // Set directly instead of by a tap, so the test does not depend on whether the upgrade panel
    // is built.
    v.ms.system().childPopUpUpgradeList->enabled = 1;
    v.ms.audio().clearHistory();
    v.tapTab(kJournalTabReputation);
    // This is the journal's close button. Together with the tab tap before it, it shows that
    // neither switching nor closing gets through.
    v.tapAt(0, 53);
    EXPECT_EQ(v.journal().tabEnabled, kJournalTabUpgrades);
    EXPECT_EQ(v.journal().enabled, 1);
    EXPECT_TRUE(v.ms.audio().history().empty());
}

TEST(Journal, ReputationGaugesAndGems) {
    struct Case {
        double reputation;
        bool barDrawn;
        int gem;
    };
    // Five gem stages; the narrow bar is 0.48 units a point, one unit short.
    const Case cases[] = {
        {0, false, 0}, {3, false, 0},   {4.2, true, 0}, {39.9, true, 0},
        {40, true, 1}, {99.9, true, 3}, {100, true, 4},
    };
    // At 3 points the bar would be 3 * 0.48 - 1 = 0.44 units, too short to draw; at 4.2 it is
    // 1.016 and appears. The last gem needs the full 100, as 99.9 still gives frame 3.
    for (const Case& k : cases) {
        EXPECT_EQ(getReputationGaugeLength(kReputationGaugeNarrow, k.reputation) >= 1, k.barDrawn)
            << k.reputation;
        EXPECT_EQ(getReputationGemFrame(k.reputation, 5), k.gem) << k.reputation;
    }
    EXPECT_DOUBLE_EQ(getReputationGaugeLength(kReputationGaugeNarrow, 100), 47);
}

TEST(SmallPanels, OpenFromTheBottomBarAndCloseByButtonOrBackKey) {
    struct Case {
        MainControl button;
        // Picks the panel under test from the running screen as its base type, so that one loop
        // body can check all three.
        guiMainPopUp* (*panel)(sysMain&);
        // The close button's distance below the centre; the inventory's sits lower than the other
        // two.
        double closeDy;
    };
    const Case cases[] = {
        {MainControl::IDCard, [](sysMain& s) -> guiMainPopUp* { return s.childPopUpIDCard.get(); },
         53},
        {MainControl::Inventory,
         [](sysMain& s) -> guiMainPopUp* { return s.childPopUpInventory.get(); }, 72},
        {MainControl::Journal,
         [](sysMain& s) -> guiMainPopUp* { return s.childPopUpJournal.get(); }, 53},
    };
    for (const Case& k : cases) {
        for (const bool backKey : {false, true}) {
            PanelVisit v;
            v.open(k.button);
            guiMainPopUp& panel = *k.panel(v.ms.system());
            EXPECT_EQ(panel.enabled, 1);
            EXPECT_EQ(v.ms.system().popUpState, 1);
            if (backKey) {
                v.ms.backKey();
            } else {
                v.tapAt(0, k.closeDy);
            }
            EXPECT_EQ(panel.enabled, 0);
            EXPECT_EQ(v.ms.system().popUpState, 0);
            // open() cleared the history, so the one sound left is that of closing, the same for
            // the button and the back key.
            EXPECT_EQ(v.ms.audio().history(), std::vector<std::string>{"sfxTab"});
        }
    }
}

TEST(SmallPanels, IDCardPortraitFollowsTheGender) {
    for (const auto& [gender, frame] : {std::pair{"MALE", 0}, std::pair{"FEMALE", 1}}) {
        PanelVisit v;
        v.ms.data.gender = gender;
        v.open(MainControl::IDCard);
        EXPECT_EQ(v.ms.system().childPopUpIDCard->portraitFrame(), frame) << gender;
    }
}

TEST(SmallPanels, InventoryListsFoodKindsInRowsOfThree) {
    struct Case {
        int food;
        double dx, dy;
    };
    const MapPoint c{80, 120};
    const Case cases[] = {
        {0, -25, -29}, {1, 0, -29}, {2, 25, -29}, {4, 0, 8}, {6, -25, 45}, {8, 25, 45},
    };
    for (const Case& k : cases) {
        // Columns are 25 apart and rows 37, starting at (-25, -29). Food 4 is row 1, column 1,
        // which gives (0, 8); food 8 is row 2, column 2, which gives (25, 45).
        const MapPoint p = getInventorySlotPoint(k.food, c);
        EXPECT_EQ(std::make_pair(p.x, p.y), std::make_pair(c.x + k.dx, c.y + k.dy)) << k.food;
    }
}

}  // namespace
