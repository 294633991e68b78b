#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "business_day/phone/sys_in_game_phone_manager.h"
#include "front_end/room_names.h"
#include "front_end/title/gui_intro_pop_up_exit.h"
#include "front_end/title/sys_intro.h"
#include "headless_fixture.h"
#include "menus/gui_main_pop_up_exit.h"
#include "menus/gui_main_pop_up_journal.h"
#include "state/data_manager.h"
#include "world_map/map_geometry.h"
#include "world_map/sys_main.h"

namespace {

platform::FrameInput closeButton() {
    platform::FrameInput in;
    in.closeRequested = true;
    return in;
}

// Whether the room shows its exit question now.
bool exitAsked(HeadlessGame& g) {
    if (const sysMain* s = g.rt->find<sysMain>()) return s->childPopUpExit->enabled == 1;
    if (const sysIntro* s = g.rt->find<sysIntro>()) return s->childPopUpExit->enabled == 1;
    if (const sysInGamePhoneManager* p = g.rt->find<sysInGamePhoneManager>())
        return p->enabled == 1 && p->menuState == kPhoneExit;
    return false;
}

// The window's close button asks the room's exit question (the business day raises the phone
// on its exit app; the new-game screen goes back to the title, which asks); a second press
// while the question is up ends the program.
TEST(WindowClose, AsksTheExitQuestionAndASecondCloseEnds) {
    struct Case {
        const char* room;
        std::function<void(HeadlessGame&)> before;  // what is open when the button is pressed
        const char* askedIn;
    };
    const Case cases[] = {
        {kRoomMain, {}, kRoomMain},
        {kRoomMain,
         [](HeadlessGame& g) {
             sysMain& s = *g.rt->find<sysMain>();
             s.openPanel(s.childPopUpJournal.get());
         },
         kRoomMain},
        {kRoomIntro, {}, kRoomIntro},
        {kRoomIntro, [](HeadlessGame& g) { g.tap(80, 120); }, kRoomIntro},
        {kRoomInGame, {}, kRoomInGame},
        {kRoomInGame,
         [](HeadlessGame& g) {
             // The phone up, then sent home: it is sliding back down.
             g.tap(g.rt->roomWidth() - 10, 14);
             g.run(40);
             g.tap(g.rt->roomWidth() / 2, g.rt->roomHeight() / 2 + 82);
             g.run(3);
             EXPECT_EQ(g.rt->find<sysInGamePhoneManager>()->isTouchedHome, 1);
         },
         kRoomInGame},
        {kRoomNewGame, {}, kRoomIntro},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.room) + (k.before ? " with something open" : ""));
        HeadlessGame game;
        ensureDataManager();
        game.rt->startRoom(k.room);
        game.runUntilInputTaken();
        if (k.before) k.before(game);
        game.frame(closeButton());
        for (int n = 0; n < 80 && !exitAsked(game); ++n) game.frame();
        EXPECT_EQ(game.rt->roomName(), k.askedIn);
        EXPECT_TRUE(exitAsked(game));
        EXPECT_FALSE(game.device().ended);
        game.frame(closeButton());
        EXPECT_TRUE(game.device().ended);
    }
}

// The question's own answer still decides: No leaves the game running.
TEST(WindowClose, AnsweringNoKeepsTheGame) {
    HeadlessGame game;
    ensureDataManager();
    game.rt->startRoom(kRoomMain);
    game.runUntilInputTaken();
    game.frame(closeButton());
    const MapPoint c = getMapCentre();
    game.tap(c.x + 27, c.y + 24);
    EXPECT_FALSE(exitAsked(game));
    EXPECT_FALSE(game.device().ended);
    game.frame(closeButton());
    EXPECT_TRUE(exitAsked(game));
}

// Rooms without a question and with nothing to lose end at once.
TEST(WindowClose, EndsAtOnceWhereThereIsNoQuestion) {
    for (const char* room : {kRoomSplash, kRoomTutorialStory}) {
        SCOPED_TRACE(room);
        HeadlessGame game;
        ensureDataManager();
        game.rt->startRoom(room);
        game.frame(closeButton());
        EXPECT_TRUE(game.device().ended);
    }
}

// A close during the fade into the business day waits for the day, which then asks; a second
// close while it waits ends the program.
TEST(WindowClose, ACloseDuringARoomChangeIsAskedInTheNextRoom) {
    for (const bool secondClose : {false, true}) {
        SCOPED_TRACE(secondClose ? "closed twice" : "closed once");
        HeadlessGame game;
        dataManager& data = ensureDataManager();
        data.foodSupply = {8, 8, 8, 0, 0, 0, 0, 0, 0};
        game.rt->startRoom(kRoomMain);
        game.runUntilInputTaken();
        game.rt->find<sysMain>()->inGameState = 1;
        game.frame(closeButton());
        if (secondClose) {
            game.frame(closeButton());
            EXPECT_TRUE(game.device().ended);
            continue;
        }
        EXPECT_FALSE(exitAsked(game));
        for (int n = 0; n < 120 && !exitAsked(game); ++n) game.frame();
        EXPECT_EQ(game.rt->roomName(), kRoomInGame);
        EXPECT_TRUE(exitAsked(game));
        EXPECT_FALSE(game.device().ended);
    }
}

}  // namespace
