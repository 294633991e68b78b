/*
 * Checks that input is ignored on both sides of a room change: while a room fades in, and from the
 * moment a change is decided until the next room begins. Both tests walk a table of cases, each
 * run on a fresh game, whose lambdas look up live instances to find where to press and what to
 * check. The first loop feeds input for as long as the runtime holds it, then once more to see it
 * act. The second lets a case decide on a change, keeps pressing until the room name changes, then
 * checks the destination and the record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "business_day/counter/gui_in_game_manager.h"
#include "business_day/phone/gui_in_game_phone.h"
#include "business_day/phone/sys_in_game_phone_manager.h"
#include "business_day/sys_in_game.h"
#include "front_end/new_game_keyboard.h"
#include "front_end/room_names.h"
#include "front_end/sys_new_game.h"
#include "front_end/title/gui_intro_pop_up_exit.h"
#include "front_end/title/sys_intro.h"
#include "front_end/title/sys_load.h"
#include "headless_fixture.h"
#include "menus/gui_main_pop_up_destination.h"
#include "state/data_manager.h"
#include "state/save_files.h"
#include "tutorials/tutorial_main.h"
#include "tutorials/tutorial_main_script.h"
#include "tutorials/tutorial_story.h"
#include "tutorials/tutorial_story_script.h"
#include "world_map/map_geometry.h"
#include "world_map/sys_main.h"

namespace {

using platform::FrameInput;
using platform::TouchPhase;

// One frame of everything a player might do at once: the back key, a tap at (x, y) and a typed
// letter.
FrameInput noise(double x, double y) {
    FrameInput in;
    in.keys.push_back(platform::Key::Back);
    in.texts.emplace_back("b");
    // Down and Up in the same frame make a whole tap, so one frame is enough to set something off.
    in.touches.push_back({TouchPhase::Down, x, y});
    in.touches.push_back({TouchPhase::Up, x, y});
    return in;
}

// A press and release together, alone.
FrameInput tapOnly(double x, double y) {
    // The map case needs taps without the back key that noise adds, since there the back key
    // closes the panel the next tap relies on.
    FrameInput in;
    in.touches.push_back({TouchPhase::Down, x, y});
    in.touches.push_back({TouchPhase::Up, x, y});
    return in;
}

MapPoint cityPoint(int city) {
    return cityPointAround(city, getMapCentre());
}

// Where a room's noise lands, and whether it was acted on.
struct FadeIn {
    const char* room;
    // Asked again before each frame, with the room running, because a point may depend on live
    // instances such as a banner's height.
    std::function<MapPoint(HeadlessGame&)> at;
    // Must stay false through the whole fade and turn true one frame after it.
    std::function<bool(HeadlessGame&)> acted;
};

// Gives a y 7 units below the status bar and a banner of the given height. The bar's height is
// read from its sprite; with a banner of 0 the point is just 7 under the bar.
double skipTop(HeadlessGame& g, int bannerHeight) {
    return g.rt->gfx().spriteHeight(g.rt->gfx().sprite("sprInGameGUIStatusBar")) + bannerHeight + 7;
}

// Every room that opens from black takes no touch, back key or letter until it has faded in;
// the same input acts on the first frame after.
TEST(RoomFade, NothingActsWhileARoomFadesIn) {
    const FadeIn cases[] = {
        {kRoomMain, [](HeadlessGame&) { return cityPoint(1); },
         [](HeadlessGame& g) { return g.rt->find<sysMain>()->popUpState == 1; }},
        {kRoomIntro,
         [](HeadlessGame&) -> MapPoint {
             return {80, 120};
         },
         [](HeadlessGame& g) {
             // Noise carries both a tap and the back key, so either state counts as a reaction.
             const sysIntro& s = *g.rt->find<sysIntro>();
             return s.loadState == 1 || s.popUpState == 1;
         }},
        {kRoomNewGame,
         [](HeadlessGame& g) -> MapPoint {
             // The point lies 9 units in from the corner of the key's highlight. The room shifts
             // its layout by layoutOffset, so the same shift is added to y.
             const auto mark = getKeyHighlight(keyForCharacter('a'));
             return {mark->x + 9, mark->y + 9 + g.rt->find<sysNewGame>()->layoutOffset()};
         },
         [](HeadlessGame& g) {
             // A letter, typed or tapped, fills the name, and isReturning is the other sign that
             // something was taken.
             const sysNewGame& s = *g.rt->find<sysNewGame>();
             return !s.stringName.empty() || s.isReturning == 1;
         }},
        {kRoomTutorialStory,
         [](HeadlessGame& g) -> MapPoint {
             return {g.rt->roomWidth() - 10, skipTop(g, 0)};
         },
         [](HeadlessGame& g) {
             return g.rt->find<tutorialStory>()->tutorialStep == kStoryEndStep;
         }},
        {kRoomTutorialMain,
         [](HeadlessGame& g) -> MapPoint {
             return {g.rt->roomWidth() - 10, skipTop(g, g.rt->find<tutorialMain>()->bannerHeight)};
         },
         [](HeadlessGame& g) { return g.rt->find<tutorialMain>()->tutorialStep == kMainEndStep; }},
        {kRoomInGame,
         [](HeadlessGame& g) -> MapPoint {
             return {g.rt->roomWidth() - 10, 14};
         },
         [](HeadlessGame& g) { return g.rt->find<guiInGamePhone>()->animState != "Pause"; }},
    };
    for (const FadeIn& k : cases) {
        SCOPED_TRACE(k.room);
        HeadlessGame game;
        ensureDataManager().stringName = "Robin";
        game.rt->startRoom(k.room);
        int held = 0;
        // The limit of 100 ends the loop if the room never lets input through.
        while (game.rt->inputHeld() && held < 100) {
            const MapPoint p = k.at(game);
            game.frame(noise(p.x, p.y));
            ++held;
            // Checked after every frame, so a failure names the first frame on which something got
            // through.
            ASSERT_EQ(game.rt->roomName(), k.room);
            ASSERT_FALSE(k.acted(game)) << "frame " << held;
        }
        // Without a lower bound, a room that held no input at all would skip the loop and pass
        // without testing anything.
        EXPECT_GE(held, 19);
        // The same input must work now. This shows that the point was a live target, so the
        // silence before came from the hold and not from a missed press.
        const MapPoint p = k.at(game);
        game.frame(noise(p.x, p.y));
        EXPECT_TRUE(k.acted(game));
    }
}

// From the moment a room change is decided, the old room takes nothing more: the change goes
// where it was decided to go, with the record as it was then.
TEST(RoomFade, NothingActsOnceARoomChangeIsDecided) {
    struct FadeOut {
        const char* name;
        // Starts the room, waits until input is taken and acts until the change is decided,
        // leaving the fade still to run.
        std::function<void(HeadlessGame&, dataManager&)> decide;
        // The noise of the n-th frame of the fade.
        std::function<FrameInput(HeadlessGame&, int)> input;
        const char* nextRoom;
        std::function<void(HeadlessGame&, dataManager&)> check;
    };
    const FadeOut cases[] = {
        {"map: open for business",
         [](HeadlessGame& g, dataManager& d) {
             d.position = 0;
             d.foodSupply = {8, 8, 8, 0, 0, 0, 0, 0, 0};
             g.rt->startRoom(kRoomMain);
             g.runUntilInputTaken();
             g.tap(cityPoint(0).x, cityPoint(0).y);
             const MapPoint c = getMapCentre();
             // The same point serves as the travel button when a neighbour's panel is open, which
             // the input below makes use of.
             g.tap(c.x - 35, c.y + 28);
             ASSERT_EQ(g.rt->find<sysMain>()->inGameState, 1);
         },
         // Close the panel, open a neighbour's and travel there, over and over.
         [](HeadlessGame&, int n) {
             const MapPoint c = getMapCentre();
             if (n % 3 == 0) return HeadlessGame::key(platform::Key::Back);
             if (n % 3 == 1) return tapOnly(cityPoint(1).x, cityPoint(1).y);
             return tapOnly(c.x - 35, c.y + 28);
         },
         kRoomInGame,
         [](HeadlessGame& g, dataManager& d) {
             // Had one round of back, city 1 and travel been taken during the fade, the position
             // would no longer be 0.
             EXPECT_EQ(d.position, 0);
             EXPECT_EQ(g.rt->find<sysInGame>()->childPhoneManager->enabled, 0);
         }},
        {"title: load chosen",
         [](HeadlessGame& g, dataManager& d) {
             d.stringName = "Wimmelbach";
             // The save is written before the title room starts, so there is a record to load and
             // a file that Delete could remove.
             ASSERT_TRUE(saveDataManagerIni());
             g.rt->startRoom(kRoomIntro);
             g.runUntilInputTaken();
             g.tap(80, 120);
             g.run(40);
             const sysLoad& load = *g.rt->find<sysLoad>();
             g.tap(load.centreX() - 10, load.centreY() + 37);
             ASSERT_EQ(load.newGameLoading, 1);
         },
         [](HeadlessGame& g, int) {
             const sysLoad& load = *g.rt->find<sysLoad>();
             return noise(load.centreX() + 34, load.centreY() + 37);  // Delete
         },
         kRoomMain,
         [](HeadlessGame& g, dataManager& d) {
             // The noise pressed Delete on every frame of the fade; both the loaded name and the
             // file must have outlived it.
             EXPECT_EQ(d.stringName, "Wimmelbach");
             EXPECT_TRUE(g.storage->exists(kSaveFileName));
         }},
        {"new game: finish",
         [](HeadlessGame& g, dataManager&) {
             g.rt->startRoom(kRoomNewGame);
             g.runUntilInputTaken();
             sysNewGame& s = *g.rt->find<sysNewGame>();
             // The whole name arrives as one text event in a single frame, before the tap that
             // finishes.
             g.frame([] {
                 FrameInput in;
                 in.texts.emplace_back("Ann");
                 return in;
             }());
             const double dy = s.layoutOffset();
             g.tap(140, 192 + dy);
             ASSERT_EQ(s.isFinished, 1);
         },
         [](HeadlessGame& g, int) {
             const auto mark = getKeyHighlight(kKeyBackspace);
             // Each noise frame both presses backspace and types "b". Taken input could turn "Ann"
             // into "An" or "Annb", so the exact name is checked afterwards.
             return noise(mark->x + 9, mark->y + 29 + g.rt->find<sysNewGame>()->layoutOffset());
         },
         kRoomTutorialStory, [](HeadlessGame&, dataManager& d) { EXPECT_EQ(d.stringName, "Ann"); }},
        {"business day: report closed",
         [](HeadlessGame& g, dataManager&) {
             g.rt->startRoom(kRoomInGame);
             g.runUntilInputTaken();
             // The day is ended by a direct call, so the test need not play through it.
             g.rt->find<sysInGamePhoneManager>()->endDay();
         },
         [](HeadlessGame& g, int) { return noise(g.rt->roomWidth() - 10, 14); }, kRoomMain,
         [](HeadlessGame&, dataManager& d) { EXPECT_EQ(d.day, 2); }},
    };
    for (const FadeOut& k : cases) {
        SCOPED_TRACE(k.name);
        HeadlessGame game;
        dataManager& data = ensureDataManager();
        data.day = 1;
        k.decide(game, data);
        // An ASSERT inside decide returns only from that lambda, so the failure has to be looked
        // up here before going on.
        if (::testing::Test::HasFatalFailure()) continue;
        const std::string from = game.rt->roomName();
        // Stops as soon as the name changes, so none of this input reaches the new room. The limit
        // of 60 frames covers a change that never comes.
        for (int n = 0; n < 60 && game.rt->roomName() == from; ++n) {
            game.frame(k.input(game, n));
            if (auto* sm = game.rt->find<sysMain>())
                printf("n=%d pos=%d pop=%d dest=%d city=%d\n", n, data.position, sm->popUpState,
                       sm->childPopUpDestination->enabled.operator int(),
                       sm->childPopUpDestination->cityNumber);
        }
        EXPECT_EQ(game.rt->roomName(), k.nextRoom);
        // The back key in the input must not have closed the game either.
        EXPECT_FALSE(game.device().ended);
        k.check(game, data);
    }
}

}  // namespace
