/*
 * Checks the splash room's timing, the view and window sizes, and the starting language. The
 * sizing tests that need a game set windowStatus on the record or the display on the device, then
 * read the outcome back from the runtime and the device. The two plain mapping functions are
 * called directly, with no game.
 */
#include <gtest/gtest.h>

#include "front_end/screen_setup.h"
#include "front_end/splash_screen.h"
#include "headless_fixture.h"
#include "state/data_manager.h"

namespace {

TEST(SplashTest, FadesInHoldsFadesOutThenLeavesAfter91Frames) {
    HeadlessGame game;
    game.rt->startRoom("roomSplash");
    struct Expect {
        int frames, state;
    };
    // The table counts frames from the start of the room, so each row runs only the difference:
    // the row for 30 runs one frame after 29 and must see the state step from 0 to 1.
    int done = 0;
    for (const Expect& e : {Expect{29, 0}, Expect{30, 1}, Expect{59, 1}, Expect{60, 2},
                            Expect{89, 2}, Expect{90, 3}}) {
        game.run(e.frames - done, true);
        done = e.frames;
        const splashScreen* splash = game.rt->find<splashScreen>();
        ASSERT_NE(splash, nullptr);
        EXPECT_EQ(splash->alphaState, e.state) << "after " << e.frames << " frames";
    }
    // Still in the splash after 90 frames, so a record found after the 91st was made on leaving
    // it.
    EXPECT_EQ(findDataManager(), nullptr);
    game.run(1, true);
    EXPECT_NE(game.rt->roomName(), "roomSplash");
    EXPECT_EQ(game.rt->find<splashScreen>(), nullptr);
    // Until the title screen exists, the first room finds the record made as the title makes it.
    EXPECT_NE(findDataManager(), nullptr);
}

TEST(SplashTest, TouchesAndKeysDoNotShortenIt) {
    HeadlessGame game;
    game.rt->startRoom("roomSplash");
    for (int i = 0; i < 90; ++i) {
        game.frame(HeadlessGame::press(80, 120));
        game.frame(HeadlessGame::key(platform::Key::Back));
        if (game.rt->roomName() != "roomSplash") {
            // Two frames run per pass, so 2i + 2 have run here: an exit on frame 91 is seen at i =
            // 45 as 92, while one on frame 90 gives 90 and fails.
            EXPECT_GE(i * 2 + 2, 91);
            return;
        }
    }
}

TEST(ScreenSetupTest, PhoneViewHeightFollowsTheDisplayAspect) {
    struct Case {
        int w, h, viewHeight;
    };
    // Each height is 160 * h / w to the nearest whole: 160 * 800 / 480 = 266.67 gives 267, and 160
    // * 2048 / 1536 = 213.33 gives 213.
    for (const Case& c :
         {Case{1080, 1920, 284}, Case{1080, 2160, 320}, Case{480, 800, 267}, Case{1536, 2048, 213}})
        EXPECT_EQ(viewHeightForDisplay(c.w, c.h), c.viewHeight) << c.w << "x" << c.h;
}

TEST(ScreenSetupTest, DesktopModesAndTheSplashAlwaysDefault) {
    HeadlessGame game;
    dataManager& data = ensureDataManager();
    struct Case {
        int status, viewW, viewH, winW, winH;
    };
    for (const Case& c : {Case{0, 160, 284, 320, 568}, Case{1, 160, 240, 320, 480},
                          Case{2, 160, 267, 320, 534}, Case{3, 180, 320, 360, 640}}) {
        data.windowStatus = c.status;
        setScreenResolution();
        EXPECT_EQ(game.rt->roomWidth(), c.viewW);
        EXPECT_EQ(game.rt->roomHeight(), c.viewH);
        EXPECT_EQ(game.device().windowW, c.winW);
        EXPECT_EQ(game.device().windowH, c.winH);
        setScreenResolutionSplash();
        EXPECT_EQ(game.rt->roomHeight(), 240);
        EXPECT_EQ(game.device().windowW, 320);
    }
    // An unknown mode changes nothing.
    data.windowStatus = 3;
    // Mode 3 goes first because its width of 180 is unlike the 160 of the others, so a fall back
    // to another mode would show.
    setScreenResolution();
    data.windowStatus = 7;
    setScreenResolution();
    EXPECT_EQ(game.rt->roomWidth(), 180);
}

TEST(ScreenSetupTest, AndroidUsesTheWholeDisplay) {
    HeadlessGame game;
    game.device().platformType = platform::PlatformType::Android;
    game.device().displayW = 1080;
    game.device().displayH = 2160;
    // Status 0 gives a height of 284 on a desktop; here the display decides, 160 * 2160 / 1080 =
    // 320.
    ensureDataManager().windowStatus = 0;
    for (auto setUp : {setScreenResolution, setScreenResolutionSplash}) {
        setUp();
        EXPECT_EQ(game.rt->roomWidth(), 160);
        EXPECT_EQ(game.rt->roomHeight(), 320);
        EXPECT_EQ(game.device().windowW, 1080);
        EXPECT_EQ(game.device().windowH, 2160);
    }
}

TEST(ScreenSetupTest, EnterKeyWalksTheModesAndAppliesThemAtOnce) {
    HeadlessGame game;
    dataManager& data = ensureDataManager();
    data.devKeysEnabled = true;
    game.rt->registerRoom("any", [](platform::Runtime&) {});
    game.rt->startRoom("any");
    struct Case {
        int status, viewW, viewH;
    };
    // Each row presses Enter once from the status the row before left, so their order matters.
    for (const Case& c :
         {Case{2, 160, 267}, Case{3, 160, 284}, Case{0, 180, 320}, Case{1, 160, 240}}) {
        game.frame(HeadlessGame::key(platform::Key::Enter));
        EXPECT_EQ(data.windowStatus, c.status);
        EXPECT_EQ(game.rt->roomWidth(), c.viewW);
        EXPECT_EQ(game.rt->roomHeight(), c.viewH);
    }
}

TEST(LanguageTest, KoreanPhonesStartInKorean) {
    struct Case {
        const char* code;
        int language;
    };
    for (const Case& c : {Case{"ko", 1}, Case{"kr", 1}, Case{"en", 0}, Case{"de", 0}, Case{"", 0}})
        EXPECT_EQ(languageForSystemCode(c.code), c.language) << c.code;
}

}  // namespace
