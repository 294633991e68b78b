/*
 * Drives the main screen headlessly through presses, back keys and releases, and checks that a
 * release acts only on the panel opening its press began on. PanelWalk builds a game in a known
 * state, finds the screen points of controls and packs what a stray release could change into one
 * string. The first test walks a table of controls through open, press, back key, release and
 * reopen, and compares that string with the one taken at the first opening. The other tests cover
 * a panel closed and reopened within one frame, and a condition that changes while the button is
 * held.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "main_screen_fixture.h"
#include "menus/gui_main_pop_up_destination.h"
#include "menus/gui_main_pop_up_exit.h"
#include "menus/gui_main_pop_up_journal.h"
#include "menus/gui_main_pop_up_store.h"
#include "menus/gui_main_pop_up_unlock.h"
#include "menus/gui_main_pop_up_upgrade_list.h"
#include "progress/quests/gui_main_pop_up_reward.h"
#include "progress/quests/quest_panel_layout.h"
#include "progress/quests/quest_targets.h"
#include "state/save_files.h"
#include "world_map/main_controls.h"

namespace {

// City numbers, as tapCity and data.position take them. City 3 is the first one a new record
// leaves unlicensed, so the main button of its panel leads to the licence panel.
constexpr int kHome = 0, kNeighbour = 1, kLocked = 3;

// The main screen with money to spend, food on board and the truck at home.
struct PanelWalk {
    // The record is filled before open(), so the main screen starts with these values already in
    // place.
    PanelWalk() {
        ms.data.currency = 10'000;
        ms.data.position = kHome;
        ms.data.foodSupply = {8, 8, 8, 0, 0, 0, 0, 0, 0};
        ms.data.mainQuestNumber = 0;
        // Meeting the target of main quest 0 leaves a reward waiting, so a stale press on the
        // claim button would show up as changed money.
        ms.data.mainQuestCurrentValue = getTargetValueQuest(kQuestMain, 0);
        ms.open();
    }
    MapPoint c() const { return getMapCentre(); }
    double w() { return ms.game.rt->roomWidth(); }
    double h() { return ms.game.rt->roomHeight(); }
    void tap(MapPoint p) { ms.game.tap(p.x, p.y); }
    void tapControl(MainControl control) {
        // The layout depends on the banner height, so the rectangle is worked out at each tap and
        // not kept.
        const platform::Rect r =
            getMainControlRect(control, getMainLayout(ms.system().bannerHeight));
        ms.game.tap((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    static MapPoint middle(const platform::Rect& r) {
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    MapPoint shopButton() { return {c().x + 57, c().y - 7}; }
    MapPoint destinationMain() { return {c().x - 35, c().y + 28}; }
    void openJournalUpgradeTab() {
        tapControl(MainControl::Journal);
        // The tabs start 42 left of the centre and lie 28 apart, with 14 reaching the middle of
        // one: -42 + 28 + 14 = 0, the second tab. The journal tab case uses 56 instead and lands
        // on the third, at +28.
        tap({c().x - 42 + 28 + 14, c().y - 38});
    }
    MapPoint vehicleButton() { return {c().x - 19 + 3, c().y - 18 + 3}; }

    // Everything a stale release could change: the record on disk and in memory, the
    // settings, the program's end, the business day, the journey and every panel.
    std::string state() {
        // The parts are joined without separators, so the string is good only for comparing whole
        // snapshots of one walk, not for picking values out.
        std::ostringstream out;
        sysMain& s = ms.system();
        out << saveFileText() << settingsFileText() << ms.game.device().ended << s.inGameState
            << s.popUpState << ms.truck().isMoving << s.childPopUpStore->resourceAmmount
            << s.childPopUpJournal->tabEnabled << ms.game.rt->roomName();
        for (guiMainPopUp* panel : s.panels()) out << panel->enabled;
        return out.str();
    }

    MainScreenGame ms;
};

// The control is a function because some rectangles are asked of the panel itself once it is open,
// and each case has its own walk. A case that leaves out reopen holds an empty std::function,
// which tests as false, so open is used again.
struct StaleCase {
    const char* panel;
    std::function<void(PanelWalk&)> open;
    std::function<MapPoint(PanelWalk&)> control;
    // Opens the panel again after the back key; by default as it was first opened.
    std::function<void(PanelWalk&)> reopen;
};

// The press of a control whose panel the back key closes before the release: the release, the
// next opening and a tap elsewhere on it must carry nothing out.
TEST(StalePress, NoPanelActsOnAPressMadeBeforeItWasClosed) {
    using W = PanelWalk;
    // Where one panel opens over another, the back key closes only the upper one, so reopen
    // repeats just the last tap. The distant city case reopens the destination panel on the
    // neighbour, where a kept shop press must not open the market.
    const StaleCase cases[] = {
        {"exit: exit button", [](W& w) { w.ms.backKey(); },
         [](W& w) -> MapPoint {
             return {w.c().x - 27, w.c().y + 24};
         }},
        {"destination: travel", [](W& w) { w.ms.tapCity(kNeighbour); },
         [](W& w) { return w.destinationMain(); }},
        {"destination: business", [](W& w) { w.ms.tapCity(kHome); },
         [](W& w) { return w.destinationMain(); }},
        {"destination: shop, then a distant city", [](W& w) { w.ms.tapCity(kHome); },
         [](W& w) { return w.shopButton(); }, [](W& w) { w.ms.tapCity(kNeighbour); }},
        {"licence: buy",
         [](W& w) {
             w.ms.tapCity(kLocked);
             w.tap(w.destinationMain());
         },
         [](W& w) { return W::middle(w.ms.system().childPopUpUnlock->buyButtonRect()); },
         [](W& w) { w.tap(w.destinationMain()); }},
        {"market: plus",
         [](W& w) {
             w.ms.tapCity(kHome);
             w.tap(w.shopButton());
         },
         [](W& w) -> MapPoint {
             return {12, w.h() - 120 + 34};
         },
         [](W& w) { w.tap(w.shopButton()); }},
        {"upgrade: upgrade",
         [](W& w) {
             w.openJournalUpgradeTab();
             w.tap(w.vehicleButton());
         },
         [](W& w) { return W::middle(w.ms.system().childPopUpUpgradeList->upgradeButtonRect()); },
         [](W& w) { w.tap(w.vehicleButton()); }},
        {"upgrade: return",
         [](W& w) {
             w.openJournalUpgradeTab();
             w.tap(w.vehicleButton());
         },
         [](W& w) { return W::middle(w.ms.system().childPopUpUpgradeList->returnButtonRect()); },
         [](W& w) { w.tap(w.vehicleButton()); }},
        {"journal: tab", [](W& w) { w.tapControl(MainControl::Journal); },
         [](W& w) -> MapPoint {
             return {w.c().x - 42 + 56 + 14, w.c().y - 38};
         }},
        {"journal: close", [](W& w) { w.tapControl(MainControl::Journal); },
         [](W& w) -> MapPoint {
             return {w.c().x, w.c().y + 53};
         }},
        {"settings: music up", [](W& w) { w.tapControl(MainControl::Setting); },
         [](W& w) -> MapPoint {
             return {w.c().x + 31, w.c().y - 46};
         }},
        {"save: button", [](W& w) { w.tapControl(MainControl::Save); },
         [](W& w) -> MapPoint {
             return {w.c().x, w.c().y + 18};
         }},
        {"ID card: close", [](W& w) { w.tapControl(MainControl::IDCard); },
         [](W& w) -> MapPoint {
             return {w.c().x, w.c().y + 53};
         }},
        {"inventory: close", [](W& w) { w.tapControl(MainControl::Inventory); },
         [](W& w) -> MapPoint {
             return {w.c().x, w.c().y + 72};
         }},
        {"quest: claim", [](W& w) { w.tapControl(MainControl::QuestMain); },
         [](W&) -> MapPoint {
             return {kQuestPanelX0 + 40, getQuestPanelBottom() - 8};
         }},
        {"reward: button", [](W& w) { w.ms.system().childPopUpReward->showReward(200); },
         [](W& w) -> MapPoint {
             return {w.c().x, w.c().y + 12};
         }},
    };
    for (const StaleCase& k : cases) {
        SCOPED_TRACE(k.panel);
        // A new walk for each case keeps one panel's changes from reaching the next.
        PanelWalk walk;
        k.open(walk);
        const std::string opened = walk.state();
        const MapPoint at = k.control(walk);
        walk.ms.game.frame(HeadlessGame::press(at.x, at.y));
        walk.ms.backKey();
        // The release comes in a later frame than the back key, at the very point pressed, while
        // the panel is closed.
        walk.ms.game.frame(HeadlessGame::release(at.x, at.y));
        (k.reopen ? k.reopen : k.open)(walk);
        EXPECT_EQ(walk.state(), opened);
        // A tap at the right edge, away from the control: a press still remembered from the first
        // opening would be carried out by this release.
        walk.tap({walk.w() - 3, walk.c().y});
        EXPECT_EQ(walk.state(), opened);
        EXPECT_EQ(walk.ms.system().popUpState, 1);
        EXPECT_EQ(walk.ms.data.currency, 10'000);
        EXPECT_EQ(walk.ms.data.position, kHome);
        EXPECT_FALSE(walk.ms.game.device().ended);
    }
}

// A press on one opening, the panel closed and opened again in the same frame by two back keys:
// the release belongs to an opening that is gone.
TEST(StalePress, AReleaseActsOnlyOnThePanelOpeningItsPressBeganOn) {
    PanelWalk walk;
    walk.ms.backKey();
    const MapPoint exit{walk.c().x - 27, walk.c().y + 24};
    walk.ms.game.frame(HeadlessGame::press(exit.x, exit.y));
    // Both keys arrive in one frame: the first closes the exit panel and the second opens it
    // again. The panel is enabled before and after that frame, so its enabled flag alone cannot
    // tell the two openings apart.
    platform::FrameInput twice;
    twice.keys = {platform::Key::Back, platform::Key::Back};
    walk.ms.game.frame(twice);
    ASSERT_EQ(walk.ms.system().childPopUpExit->enabled, 1);
    walk.ms.game.frame(HeadlessGame::release(exit.x, exit.y));
    EXPECT_FALSE(walk.ms.game.device().ended);
    EXPECT_EQ(walk.ms.system().childPopUpExit->enabled, 1);
    // A fresh press on this opening works as ever.
    walk.tap(exit);
    EXPECT_TRUE(walk.ms.game.device().ended);
}

// The shop button asks at its release whether the truck still stands in the city shown.
TEST(StalePress, TheShopOpensOnlyWhereTheTruckStandsAtTheRelease) {
    PanelWalk walk;
    walk.ms.tapCity(kHome);
    const MapPoint shop = walk.shopButton();
    walk.ms.game.frame(HeadlessGame::press(shop.x, shop.y));
    // The truck moves while the button is held and the panel stays open, so only a look at the
    // position on release can keep the store shut.
    walk.ms.data.position = kNeighbour;
    walk.ms.game.frame(HeadlessGame::release(shop.x, shop.y));
    EXPECT_EQ(walk.ms.system().childPopUpStore->enabled, 0);
    // With the truck back home the same point opens the store, which shows that the position was
    // what refused the first release.
    walk.ms.data.position = kHome;
    walk.tap(shop);
    EXPECT_EQ(walk.ms.system().childPopUpStore->enabled, 1);
}

}  // namespace
