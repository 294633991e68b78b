/*
 * Plays the in-game phone in a headless business day, sending taps and keys and reading the
 * objects' state after a known number of frames. The usual path is a tap on the icon, the icon
 * leaving over the top, the screen rising to its home screen, an app, and the way back through the
 * home button or the back key. The day's clock stands still while the phone is up, so many checks
 * compare frame counts. The frame numbers in the helpers and tests depend on one another, and a
 * change to the speed of an animation touches several of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "business_day/counter/gui_in_game_manager.h"
#include "business_day/phone/gui_in_game_phone.h"
#include "business_day/phone/gui_in_game_phone_screen.h"
#include "business_day/phone/sys_in_game_phone_manager.h"
#include "business_day/sys_in_game.h"
#include "business_day/sys_in_game_statistics_manager.h"
#include "headless_fixture.h"
#include "progress/quests/gui_in_game_pop_up_quest.h"
#include "state/data_manager.h"
#include "state/save_files.h"

namespace {

using platform::Key;

class PhoneTest : public ::testing::Test {
  protected:
    void SetUp() override { restart(); }
    // A new business day in a new runtime, so table cases share nothing.
    void restart() {
        // The old game is destroyed before the new one is built, so two runtimes never exist at
        // the same time. The room starts last, once the data manager is there.
        game.reset();
        game = std::make_unique<HeadlessGame>();
        ensureDataManager();
        game->rt->startRoom("roomInGame");
        game->run(25);  // the day's fade-in
    }

    // These accessors look the object up on each call and dereference the result unchecked, so
    // they hold only while the object's room is running. A reference kept across restart() would
    // dangle.
    sysInGame& controller() { return *game->rt->find<sysInGame>(); }
    sysInGamePhoneManager& phone() { return *game->rt->find<sysInGamePhoneManager>(); }
    guiInGamePhone& icon() { return *game->rt->find<guiInGamePhone>(); }
    guiInGamePhoneScreen& screen() { return *game->rt->find<guiInGamePhoneScreen>(); }
    guiInGameManager& gui() { return *game->rt->find<guiInGameManager>(); }
    dataManager& data() { return *findDataManager(); }

    double w() const { return game->rt->roomWidth(); }
    double h() const { return game->rt->roomHeight(); }
    // The screen's centre at rest.
    double sx() const { return w() / 2; }
    double sy() const { return h() / 2; }

    void tapIcon() { game->tap(w() - 10, 14); }
    // Icon tap, dip, slide off the top, then the screen's rise.
    void openPhone() {
        tapIcon();
        // The icon needs 12 frames and the screen's rise takes 20, the first of them being the
        // icon's last. That makes 31, so one frame is to spare.
        game->run(12 + 20);
        // A failed ASSERT leaves this helper only; the calling test runs on.
        ASSERT_EQ(phone().enabled, 1);
        ASSERT_EQ(screen().tempY, 0);
    }
    // The centre of home-screen app icon n.
    void tapApp(int n) { game->tap(sx() - 44 + 30 * (n % 3) + 15, sy() + 2 + 32 * (n / 3) + 16); }
    void tapHome() { game->tap(sx(), sy() + 82); }

    // The clock as frames counted since 08:00.
    int clockFrames() {
        // Minutes count in steps of ten, six to the hour. At 09:20 that is (1 * 6 + 2) *
        // stepLimits, plus the frames already spent in the current step.
        const sysInGame& c = controller();
        return ((c.hour - 8) * 6 + c.minute / 10) * c.stepLimits + c.steps;
    }
    bool played(const std::string& sound) const {
        const auto& h = game->host->audio().history();
        return std::find(h.begin(), h.end(), sound) != h.end();
    }

    std::unique_ptr<HeadlessGame> game;
};

TEST_F(PhoneTest, IconDipsThenLeavesTheTopWhileTheClockRuns) {
    tapIcon();
    EXPECT_EQ(icon().animState, "StepBack");
    // Frame by frame after the tap: three units down, then 7 a frame up to -52.
    const double ys[] = {9, 10, 11, 4, -3, -10, -17, -24, -31, -38, -45, -52};
    for (std::size_t i = 0; i < std::size(ys); ++i) {
        const int before = clockFrames();
        game->frame();
        EXPECT_EQ(icon().y, ys[i]) << "frame " << i;
        // The clock runs until the frame in which the phone is gone.
        const bool gone = i + 1 == std::size(ys);
        // The clock is compared with its value just before this frame: it gains one in each of the
        // first eleven and nothing in the twelfth, when the phone is up.
        EXPECT_EQ(clockFrames(), before + (gone ? 0 : 1)) << "frame " << i;
        EXPECT_EQ(phone().enabled, gone ? 1 : 0) << "frame " << i;
    }
    EXPECT_EQ(icon().animState, "Front");
    const int frozenAt = clockFrames();
    game->run(30);
    EXPECT_EQ(clockFrames(), frozenAt);
}

TEST_F(PhoneTest, ScreenRisesInTwentyFramesAndSlidesBackFromHome) {
    tapIcon();
    game->run(11);
    ASSERT_EQ(phone().enabled, 0);
    // The screen starts rising in the frame the phone is up.
    for (int k = 1; k <= 20; ++k) {
        game->frame();
        // The first frame gives 228 and the twentieth 0, the position at rest.
        EXPECT_EQ(screen().tempY, 240 - 12 * k);
    }
    tapHome();
    EXPECT_EQ(phone().isTouchedHome, 1);
    game->run(19);  // the release frame was the first of 20
    // One frame short of the end the phone still counts as up, so the clock may not run yet.
    EXPECT_EQ(phone().enabled, 1) << "still sliding";
    game->run(1);
    EXPECT_EQ(phone().enabled, 0);
    EXPECT_EQ(screen().tempY, 240);
    EXPECT_EQ(icon().animState, "Back");
    const int before = clockFrames();
    // Nine steps of 7 lead from -52 to 11, and three steps of one lead to 8.
    game->run(12);  // 9 frames down to 11, then up to 8
    EXPECT_EQ(icon().animState, "Pause");
    EXPECT_EQ(icon().y, 8);
    EXPECT_EQ(clockFrames(), before + 12) << "the scene runs while the icon slides back";
}

// The back key means something different in each state of the phone. Each row sets a state,
// presses the key for one frame and names the effect it expects, with the other effects expected
// to stay away.
TEST_F(PhoneTest, BackKey) {
    struct Case {
        const char* name;
        bool phoneUp;
        int menuState;
        int isFinished;
        bool questOpen;
        int wantMenuState;
        int wantTouchedHome;
        int wantDayEnd;
        bool wantOpening;
    };
    const Case cases[] = {
        {"closed phone opens", false, -1, 0, false, -1, 0, 0, true},
        {"home screen closes", true, -1, 0, false, -1, 1, 0, false},
        {"app returns home", true, 3, 0, false, -1, 0, 0, false},
        {"report ends the day", true, 2, 1, false, 2, 0, 1, false},
        {"blocked by the quest offer", false, -1, 0, true, -1, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        if (c.phoneUp) openPhone();
        // The state is written directly instead of being reached by taps. A menuState of -1 is the
        // home screen, 2 is the day's report, and the 3 in the table stands for an app that is
        // open.
        phone().menuState = c.menuState;
        phone().isFinished = c.isFinished;
        game->rt->find<guiInGamePopUpQuest>()->enabled = c.questOpen ? 1 : 0;
        // Opening the phone may have made sounds of its own, so the history is emptied just before
        // the key is sent.
        game->host->audio().clearHistory();
        game->frame(HeadlessGame::key(Key::Back));
        EXPECT_TRUE(played("sfxTab"));
        EXPECT_EQ(phone().menuState, c.wantMenuState);
        EXPECT_EQ(phone().isTouchedHome, c.wantTouchedHome);
        EXPECT_EQ(gui().isFinished, c.wantDayEnd);
        EXPECT_EQ(screen().isFinished, c.wantDayEnd);
        // The opening can show up in either field in the frame of the key press, so one of them is
        // enough.
        EXPECT_EQ(icon().inAnimation == 1 || icon().animState == "StepBack", c.wantOpening);
    }
}

TEST_F(PhoneTest, ReportEndsTheDayOnlyThroughHome) {
    sysInGameStatisticsManager* stats = game->rt->find<sysInGameStatisticsManager>();
    stats->personExist = 0;
    // At 22:00 with personExist at 0 the phone comes up with the report, without a tap on the
    // icon.
    controller().hour = 22;
    controller().minute = 0;
    // One frame for the controller to react, 12 for the icon to leave and 20 for the screen to
    // rise.
    game->run(1 + 12 + 20);
    ASSERT_EQ(phone().enabled, 1);
    ASSERT_EQ(phone().isFinished, 1);
    ASSERT_EQ(phone().menuState, 2);
    for (int app = 0; app < 6; ++app) tapApp(app);
    EXPECT_EQ(phone().menuState, 2) << "the app icons are not there in the report";
    EXPECT_EQ(gui().isFinished, 0);
    tapHome();
    EXPECT_EQ(gui().isFinished, 1);
    EXPECT_EQ(screen().isFinished, 1);
    game->run(10);
    EXPECT_EQ(screen().alphaBlackSwitch, 55);
}

TEST_F(PhoneTest, ReportWaitsUntilThePlayerHasClosedThePhone) {
    openPhone();
    tapApp(5);
    // Out of food: the controller asks for the report once, while the icon is still sliding back.
    data().foodSupply.fill(0);
    game->run(30);
    EXPECT_EQ(phone().isFinished, 0) << "the day stands still while the phone is up";
    // The first tap leaves the settings app for the home screen, the second one closes the phone.
    tapHome();
    tapHome();
    game->run(21 + 12 + 12 + 20);  // slide away, icon back, then out again on the report
    EXPECT_EQ(phone().isFinished, 1);
    EXPECT_EQ(phone().enabled, 1);
    EXPECT_EQ(phone().menuState, 2);
    EXPECT_EQ(screen().tempY, 0);
}

// Yes in the exit app ends the program on desktop. On Android the program goes to the background
// instead, and the game falls back to its last save and the splash room.
TEST_F(PhoneTest, ExitApp) {
    struct Case {
        const char* name;
        platform::PlatformType platform;
        bool releaseElsewhere;
    };
    const Case cases[] = {
        {"desktop", platform::PlatformType::Desktop, false},
        {"desktop, released off the button", platform::PlatformType::Desktop, true},
        {"android", platform::PlatformType::Android, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // restart() builds a new device, so the platform has to be set again after it.
        game->device().platformType = c.platform;
        data().currency = 100;
        ASSERT_TRUE(saveDataManagerIni());
        // With 100 in the save and 999 in memory, the final value tells whether the save was
        // loaded again.
        data().currency = 999;  // earned today, never saved
        openPhone();
        tapApp(4);
        ASSERT_EQ(phone().menuState, 4);
        const double yesX = sx() - 27, yesY = sy() + 24;
        // Press and release go in separate frames so that the touched flag can be seen between
        // them. The release off the button still ends the game on desktop: the press picks the
        // answer.
        game->frame(HeadlessGame::press(yesX, yesY));
        EXPECT_EQ(phone().exitButtonTouched[0], 1);
        if (c.releaseElsewhere)
            game->frame(HeadlessGame::release(5, 5));
        else
            game->frame(HeadlessGame::release(yesX, yesY));
        if (c.platform == platform::PlatformType::Desktop) {
            EXPECT_TRUE(game->device().ended);
            EXPECT_EQ(data().currency, 999);
        } else {
            EXPECT_FALSE(game->device().ended);
            EXPECT_EQ(game->device().backgroundCount, 1);
            EXPECT_EQ(data().currency, 100) << "the last save is back";
            EXPECT_FALSE(game->host->audio().isPlaying("bgmInGame"));
            EXPECT_EQ(game->rt->roomName(), "roomSplash");
        }
    }
}

// A press on the exit app's answers whose app the back key has left before the release: the
// release, the app's next opening and a tap elsewhere on it carry nothing out.
TEST_F(PhoneTest, ExitAnswersForgetPressesMadeBeforeTheBackKey) {
    // The two positions are worked out once, before the loop's first restart, from the game that
    // SetUp started.
    for (const double answerX : {sx() - 27, sx() + 27}) {
        SCOPED_TRACE(answerX);
        restart();
        openPhone();
        tapApp(4);
        game->frame(HeadlessGame::press(answerX, sy() + 24));
        game->frame(HeadlessGame::key(Key::Back));
        ASSERT_EQ(phone().menuState, -1);
        game->frame(HeadlessGame::release(answerX, sy() + 24));
        EXPECT_EQ(phone().menuState, -1);
        tapApp(4);
        ASSERT_EQ(phone().menuState, 4);
        // This tap lies off both answers. A remembered Yes would end the game here, and a
        // remembered No would set menuState to -1.
        game->tap(sx(), sy() - 40);
        EXPECT_EQ(phone().menuState, 4);
        EXPECT_FALSE(game->device().ended);
    }
}

TEST_F(PhoneTest, ExitAppNoReturnsHome) {
    openPhone();
    tapApp(4);
    game->tap(sx() + 27, sy() + 24);
    EXPECT_EQ(phone().menuState, -1);
    EXPECT_FALSE(game->device().ended);
    // The flag must be down again, or the next release in this app would count as a second No.
    EXPECT_EQ(phone().exitButtonTouched[1], 0);
}

TEST_F(PhoneTest, SettingsVolumesStayInRangeAndAlwaysSave) {
    struct Case {
        const char* name;
        double dx, dy;  // from the music-down button's corner
        bool music;
        int start, want;
        const char* sound;
    };
    const Case cases[] = {
        {"music up at 5", 49, 0, true, 5, 5, "sfxTab"},
        {"music down", 0, 0, true, 2, 1, "sfxTab"},
        {"sound up", 49, 20, false, 4, 5, "sfxSettingSFX"},
        {"sound down at 0", 0, 20, false, 0, 0, "sfxSettingSFX"},
    };
    openPhone();
    tapApp(5);
    ASSERT_EQ(phone().menuState, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reference points at the game's own field, so the tap changes the very value that is
        // checked below.
        int& volume = c.music ? data().volumeMusic : data().volumeSound;
        volume = c.start;
        // Without the file, a successful read proves that this tap wrote it, even where the volume
        // is at its limit and does not change.
        game->storage->remove(kSettingsFileName);
        game->host->audio().clearHistory();
        // The 3 units move the tap from the button's corner to its inside. For "sound up" it lands
        // at sx + 31 and sy - 19.
        game->tap(sx() - 21 + c.dx + 3, sy() - 42 + c.dy + 3);
        EXPECT_EQ(volume, c.want);
        EXPECT_TRUE(played(c.sound));
        EXPECT_EQ(game->storage->read(kSettingsFileName), settingsFileText());
        const auto group = c.music ? platform::SoundGroup::Music : platform::SoundGroup::Effect;
        // Five steps make full volume, so a setting of 1 gives 0.2.
        EXPECT_DOUBLE_EQ(game->host->audio().groupVolume(group), c.want / 5.0);
    }
    EXPECT_EQ(phone().menuState, 5);
}

TEST_F(PhoneTest, SettingsLanguageAndDeveloperPage) {
    openPhone();
    tapApp(5);
    // A touch that begins elsewhere and ends on the Korean choice selects it.
    game->frame(HeadlessGame::press(5, 5));
    game->frame(HeadlessGame::release(sx() + 21, sy() + 42));
    EXPECT_EQ(data().language, 1);
    EXPECT_EQ(phone().btnSettingState[5], 1);
    EXPECT_EQ(game->storage->read(kSettingsFileName), settingsFileText());
    game->tap(sx() - 21, sy() + 42);
    EXPECT_EQ(data().language, 0);

    game->tap(sx(), sy() + 8);
    // This is an ordinary if on a macro, so both branches are compiled and the page's address has
    // to be defined even in a build that has the page switched off.
    if (SKEWER_DEVELOPER_PAGE == 1) {
        EXPECT_EQ(game->device().openedUrls, std::vector<std::string>{SKEWER_DEVELOPER_PAGE_URL});
        EXPECT_EQ(data().twitterAccessed, 1);
    } else {
        EXPECT_TRUE(game->device().openedUrls.empty());
    }
}

}  // namespace
