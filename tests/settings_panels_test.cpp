/*
 * Drives the settings and exit pop-ups of the main screen with simulated touches and back keys,
 * then checks panel state, game data, stored files, sounds and audio gains. The settings tests
 * mostly start from a helper that opens the panel through its bottom-bar control and clears the
 * sound history, so that later checks hear just what the test itself caused. Touch points are
 * offsets from the room's centre, added to a layout worked out from the current banner height.
 * Tests about the settings file remove it first, act, and then look for it or compare its text
 * with the current settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_screen_fixture.h"
#include "menus/gui_main_pop_up_exit.h"
#include "menus/gui_main_pop_up_setting.h"
#include "platform/sound_manifest.h"
#include "state/save_files.h"
#include "world_map/main_controls.h"

namespace {

// The main screen with the settings panel opened from the bottom bar.
class SettingsPanel {
  public:
    // The screen has to be open before the control's rectangle is worked out, because the banner
    // height is read from its system object. Opening the panel plays a tab sound, which is cleared
    // here so that it does not count in a test's history.
    SettingsPanel() {
        ms.open();
        const platform::Rect r = getMainControlRect(MainControl::Setting, layout());
        ms.game.tap((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        ms.audio().clearHistory();
    }
    MainLayout layout() { return getMainLayout(ms.system().bannerHeight); }
    guiMainPopUpSetting& panel() { return *ms.system().childPopUpSetting; }
    // A tap at a place measured from the room's centre.
    void tap(double dx, double dy) {
        const MainLayout l = layout();
        ms.game.tap(l.c + dx, l.m + dy);
    }
    // The settings file is gone, so a test can tell whether an action wrote it again.
    void forgetSettingsFile() { ms.game.storage->remove(kSettingsFileName); }
    // Compares the whole text, so a file written before the latest change fails just as a missing
    // one should.
    bool settingsFileIsCurrent() {
        return ms.game.storage->read(kSettingsFileName) == settingsFileText();
    }
    double gain(platform::SoundGroup group) { return ms.audio().groupVolume(group); }

    MainScreenGame ms;
};

// Centres of the four gauge buttons, from the room's centre.
struct Point {
    double dx, dy;
};
// The music row lies at -44 and the sound row at -24; in both, the lowering button is at -16 and
// the raising one at 33.
constexpr Point kMusicDown{-16, -44}, kMusicUp{33, -44}, kSoundDown{-16, -24}, kSoundUp{33, -24};
// The flags mirror each other about the centre. In the cases below a release on the English one
// gives language 0 and on the Korean one language 1.
constexpr Point kEnglishFlag{-21, 35}, kKoreanFlag{21, 35};

TEST(SettingsPanel, OpensFromTheBottomBar) {
    MainScreenGame ms;
    ms.open();
    const platform::Rect r =
        getMainControlRect(MainControl::Setting, getMainLayout(ms.system().bannerHeight));
    ms.game.tap((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_EQ(ms.system().childPopUpSetting->enabled, 1);
    EXPECT_EQ(ms.system().popUpState, 1);
    EXPECT_EQ(ms.audio().history(), std::vector<std::string>{"sfxTab"});
}

TEST(SettingsPanel, VolumeButtonsStepWithinTheRangeAndSetTheGain) {
    struct Case {
        const char* name;
        Point button;
        bool music;
        // Volumes run from 0 to 5 and extra presses change nothing: four presses up from 2 go 3,
        // 4, 5, 5, and two presses down from 1 go 0, 0.
        int start, presses, want;
        const char* sound;
    };
    const Case cases[] = {
        {"music up from 2 stops at 5", kMusicUp, true, 2, 4, 5, "sfxTab"},
        {"music down", kMusicDown, true, 2, 1, 1, "sfxTab"},
        {"music down to silence", kMusicDown, true, 1, 2, 0, "sfxTab"},
        {"sound up at the top", kSoundUp, false, 5, 1, 5, "sfxSettingSFX"},
        {"sound down to silence", kSoundDown, false, 1, 1, 0, "sfxSettingSFX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsPanel s;
        // A reference into the live game data: assigning the start value reaches the game, and the
        // check after the presses reads what they left there.
        int& volume = c.music ? s.ms.data.volumeMusic : s.ms.data.volumeSound;
        const auto group = c.music ? platform::SoundGroup::Music : platform::SoundGroup::Effect;
        const auto other = c.music ? platform::SoundGroup::Effect : platform::SoundGroup::Music;
        const double otherGain = s.gain(other);
        volume = c.start;
        for (int press = 1; press <= c.presses; ++press) {
            // Removed again before each press, so that a press has to write the file itself and
            // cannot pass on the work of the one before.
            s.forgetSettingsFile();
            s.ms.audio().clearHistory();
            s.tap(c.button.dx, c.button.dy);
            // Every press sounds and writes the file, even one at a limit.
            EXPECT_EQ(s.ms.audio().history(), std::vector<std::string>{c.sound}) << press;
            EXPECT_TRUE(s.settingsFileIsCurrent()) << press;
        }
        EXPECT_EQ(volume, c.want);
        // Five steps cover the gain from 0 to 1, so volume 1 gives 0.2 and volume 5 gives 1. The
        // other group's gain must stay as it was before the presses.
        EXPECT_DOUBLE_EQ(s.gain(group), c.want / 5.0);
        EXPECT_DOUBLE_EQ(s.gain(other), otherGain);
        EXPECT_EQ(s.panel().enabled, 1);
        // The first four entries belong to the gauge buttons and must be back at 0 after the
        // release. Entry 5 of the same array holds the chosen language, so the sum must not run
        // over the whole array.
        EXPECT_EQ(s.panel().btnSettingState[0] + s.panel().btnSettingState[1] +
                      s.panel().btnSettingState[2] + s.panel().btnSettingState[3],
                  0);
    }
}

// The gains act on groups, so each sound must sit in the group its setting governs.
TEST(SettingsPanel, EverySoundFollowsItsOwnVolumeSetting) {
    const std::vector<std::string> music = {"bgmIntro", "bgmNewGame", "bgmMain", "bgmInGame"};
    const std::vector<std::string> effects = {"sfxTab",        "sfxSettingSFX",   "sfxCustomerFind",
                                              "sfxSelectFood", "sfxSpreadSauce",  "sfxDisabled",
                                              "sfxOrdering",   "sfxTrashCan",     "sfxGrilled",
                                              "sfxCashier",    "sfxDisappointed", "sfxDialogue"};
    const auto manifest = platform::readSoundManifest(std::string(SKEWER_ASSET_DIR) + "/sounds");
    // A missing name records a failure and still returns a group so that the loop can go on. For
    // an effect the comparison then passes, and the recorded failure alone shows the gap.
    auto groupOf = [&](const std::string& name) {
        for (const auto& e : manifest)
            if (e.name == name) return e.group;
        ADD_FAILURE() << name << " is not in the manifest";
        return platform::SoundGroup::Effect;
    };
    for (const auto& name : music) EXPECT_EQ(groupOf(name), platform::SoundGroup::Music) << name;
    for (const auto& name : effects) EXPECT_EQ(groupOf(name), platform::SoundGroup::Effect) << name;
}

TEST(SettingsPanel, LanguageFollowsWhereTheTouchIsReleased) {
    struct Case {
        const char* name;
        Point press, release;
        int start, want;
        bool written;
    };
    const Case cases[] = {
        {"from the panel onto the Korean flag", {0, -70}, kKoreanFlag, 0, 1, true},
        {"from the Korean flag onto the English flag", kKoreanFlag, kEnglishFlag, 1, 0, true},
        {"the flag already chosen still writes", kEnglishFlag, kEnglishFlag, 0, 0, true},
        {"from a flag to between the flags", kKoreanFlag, {0, 35}, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsPanel s;
        s.ms.data.language = c.start;
        // The panel keeps its own copy of the language, so both must start with the same value.
        s.panel().btnSettingState[5] = c.start;
        s.forgetSettingsFile();
        const MainLayout l = s.layout();
        // Press and release are separate frames at separate places, which lets a case start on one
        // flag and end on the other, or off both.
        s.ms.game.frame(HeadlessGame::press(l.c + c.press.dx, l.m + c.press.dy));
        s.ms.game.frame(HeadlessGame::release(l.c + c.release.dx, l.m + c.release.dy));
        EXPECT_EQ(s.ms.data.language, c.want);
        EXPECT_EQ(s.panel().btnSettingState[5], c.want);
        // Checks that the file exists rather than what it holds, because a release between the
        // flags must leave it missing.
        EXPECT_EQ(s.ms.game.storage->exists(kSettingsFileName), c.written);
        if (c.written) {
            EXPECT_TRUE(s.settingsFileIsCurrent());
            EXPECT_EQ(s.ms.audio().history(), std::vector<std::string>{"sfxTab"});
        }
    }
}

// Both buttons sit at height 65, 23 to either side of the centre, and must behave alike: close the
// panel, free the pop-up state, write the file and play one tab sound.
TEST(SettingsPanel, EitherBottomButtonClosesAndWritesTheFile) {
    for (const Point button : {Point{-23, 65}, Point{23, 65}}) {
        SettingsPanel s;
        s.forgetSettingsFile();
        s.tap(button.dx, button.dy);
        EXPECT_EQ(s.panel().enabled, 0);
        EXPECT_EQ(s.ms.system().popUpState, 0);
        EXPECT_EQ(s.panel().btnState[0] + s.panel().btnState[1], 0);
        EXPECT_TRUE(s.settingsFileIsCurrent());
        EXPECT_EQ(s.ms.audio().history(), std::vector<std::string>{"sfxTab"});
    }
}

TEST(SettingsPanel, DeveloperPageOpensEveryTimeAndIsRecorded) {
    SettingsPanel s;
    s.tap(0, 2);
    s.tap(0, 2);
    // A build without the developer page must open nothing on the same two taps; the record of the
    // visit is then not checked.
    if (SKEWER_DEVELOPER_PAGE != 1) {
        EXPECT_TRUE(s.ms.game.device().openedUrls.empty());
        return;
    }
    // Two taps must give two entries, so a visit already recorded does not keep the page from
    // opening again.
    EXPECT_EQ(s.ms.game.device().openedUrls,
              (std::vector<std::string>{SKEWER_DEVELOPER_PAGE_URL, SKEWER_DEVELOPER_PAGE_URL}));
    EXPECT_EQ(s.ms.data.twitterAccessed, 1);
    EXPECT_EQ(s.panel().btnSettingState[4], 0);
}

TEST(ExitPanel, BackKeyOpensItAndASecondBackKeyClosesIt) {
    MainScreenGame ms;
    ms.open();
    ms.backKey();
    EXPECT_EQ(ms.system().childPopUpExit->enabled, 1);
    EXPECT_EQ(ms.system().popUpState, 1);
    ms.backKey();
    EXPECT_EQ(ms.system().childPopUpExit->enabled, 0);
    EXPECT_EQ(ms.system().popUpState, 0);
    // The history was not cleared after opening the screen, so these two sounds, one per key
    // press, are all that it may hold.
    EXPECT_EQ(ms.audio().history(), (std::vector<std::string>{"sfxTab", "sfxTab"}));
}

TEST(ExitPanel, LeavesWithoutSavingOrCancels) {
    enum class Outcome { Ended, Splash, Stayed };
    struct Case {
        const char* name;
        platform::PlatformType platform;
        Point press, release;
        Outcome outcome;
    };
    // The third point lies above the panel and serves for a release away from the button that was
    // pressed.
    constexpr Point kExit{-27, 24}, kCancel{27, 24}, kOffPanel{0, -100};
    const Case cases[] = {
        {"desktop ends the program", platform::PlatformType::Desktop, kExit, kExit, Outcome::Ended},
        {"the pressed button counts, not the release", platform::PlatformType::Desktop, kExit,
         kOffPanel, Outcome::Ended},
        {"android goes back to the last save", platform::PlatformType::Android, kExit, kExit,
         Outcome::Splash},
        {"cancel", platform::PlatformType::Android, kCancel, kCancel, Outcome::Stayed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainScreenGame ms;
        ms.game.device().platformType = c.platform;
        ms.data.currency = 100;
        // Saved while the currency is 100. The change to 999 below stays in memory, so the final
        // amount tells whether the save was loaded again.
        ASSERT_TRUE(saveDataManagerIni());
        ms.open();
        ms.data.currency = 999;  // earned since, never saved
        ms.backKey();
        ms.audio().clearHistory();
        const MainLayout l = getMainLayout(ms.system().bannerHeight);
        ms.game.frame(HeadlessGame::press(l.c + c.press.dx, l.m + c.press.dy));
        ms.game.frame(HeadlessGame::release(l.c + c.release.dx, l.m + c.release.dy));
        EXPECT_EQ(ms.audio().history(), std::vector<std::string>{"sfxTab"});
        // The device merely records the request to end, so the test runs on and can still look at
        // the panel afterwards.
        EXPECT_EQ(ms.game.device().ended, c.outcome == Outcome::Ended);
        EXPECT_EQ(ms.game.device().backgroundCount, c.outcome == Outcome::Splash ? 1 : 0);
        // Going back to the splash room brings back the saved 100. Ending the program or
        // cancelling leaves the unsaved 999 in memory.
        EXPECT_EQ(ms.data.currency, c.outcome == Outcome::Splash ? 100 : 999);
        if (c.outcome == Outcome::Splash) {
            EXPECT_FALSE(ms.audio().isPlaying("bgmMain"));
            EXPECT_EQ(ms.game.rt->roomName(), "roomSplash");
        } else {
            // Reached after ending as well as after cancelling: in both the panel closes and its
            // two buttons return to 0. The splash case stays out of here because the game has left
            // the main screen's room.
            guiMainPopUpExit& panel = *ms.system().childPopUpExit;
            EXPECT_EQ(panel.enabled, 0);
            EXPECT_EQ(ms.system().popUpState, 0);
            EXPECT_EQ(panel.btnState[0] + panel.btnState[1], 0);
        }
    }
}

}  // namespace
