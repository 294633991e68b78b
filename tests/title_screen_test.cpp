/*
 * Plays the title screen through a headless game and checks what taps, keys and frames do to the
 * panel, the questions, the record and the files on disk. TitleScreen puts the room into a known
 * start; its helpers then send input in room or panel coordinates, and the tests read the results
 * from the live objects, the audio history and the storage. A panel button reacts only once the
 * panel is at rest, so openPanel comes before tapPanel. Where frames are counted, the numbers pin
 * the moment of a change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>

#include "front_end/title/gui_intro_pop_up_delete.h"
#include "front_end/title/gui_intro_pop_up_exit.h"
#include "front_end/title/obj_intro_person.h"
#include "front_end/title/sys_intro.h"
#include "front_end/title/sys_load.h"
#include "headless_fixture.h"
#include "state/data_manager.h"
#include "state/save_files.h"
#include "text/system_messages.h"

namespace {

// The title screen on a fresh program start, with or without a save on disk.
class TitleScreen {
  public:
    // With a save, the record is filled, written out and destroyed before the room starts, so the
    // name, 777 and position 4 seen later can only come from the files. `language` has no effect
    // without a save. Passing fadedIn as false stops after the first frame, for a test that counts
    // frames from the start.
    explicit TitleScreen(bool withSave, int language = 0, bool fadedIn = true) {
        if (withSave) {
            dataManager& data = ensureDataManager();
            data.stringName = "Wimmelbach";
            data.currency = 777;
            data.position = 4;
            data.language = language;
            saveDataManagerIni();
            saveSettingManagerIni();
            // The program starts again: the title makes a new record from the files.
            data.destroy();
        }
        game.rt->startRoom("roomIntro");
        game.run(1);
        if (fadedIn) game.runUntilInputTaken();
    }

    // Looked up afresh on each call and dereferenced unchecked: this and load() hold only while
    // the title's room is running. Once a test has moved to another room, it has to ask the
    // runtime or data() instead.
    sysIntro& intro() { return *game.rt->find<sysIntro>(); }
    sysLoad& load() { return *intro().childLoad; }
    dataManager& data() { return *findDataManager(); }
    platform::Audio& audio() { return game.host->audio(); }
    // Searches the whole history, so a sound from the set-up counts too. Call clearHistory() just
    // before the action whose sound is being checked.
    bool heard(const std::string& sound) {
        const auto& h = audio().history();
        return std::find(h.begin(), h.end(), sound) != h.end();
    }
    double roomCentreY() { return std::round(game.rt->roomHeight() / 2); }

    // A tap anywhere opens the panel; it then slides up to rest.
    void openPanel() {
        // The ASSERT below ends this helper only, not the test that called it: if the panel is
        // late, the test is marked failed but its later taps still run.
        game.tap(80, 120);
        game.run(40);
        ASSERT_TRUE(load().atRest());
    }
    // A tap at a point given from the panel's centre.
    void tapPanel(double dx, double dy) { game.tap(load().centreX() + dx, load().centreY() + dy); }
    // Sends the key in a single frame, so checks made right after it see what that one frame did.
    void backKey() { game.frame(HeadlessGame::key(platform::Key::Back)); }

    // As a member it is built before the constructor's body, which needs it to write files and
    // start the room. Each TitleScreen has its own, so a loop builds a new one per case.
    HeadlessGame game;
};

// Button centres, from the panel's centre.
constexpr double kNewGameX = 0, kLoadX = -10, kDeleteX = 34, kButtonY = 37;
constexpr double kSettingsTabX = 29, kExitX = 0, kTabY = 62;

TEST(TitleScreenTest, LoadsTheSaveOrStartsANewGame) {
    struct Case {
        bool withSave;
        double buttonX;
        int isEmpty;
        const char* nextRoom;
        const char* name;
    };
    // The two layouts put their buttons at different places: New game sits on the panel's centre
    // line, while with a save Load is 10 left of it and Delete 34 right.
    for (const Case& c : {Case{false, kNewGameX, 1, "roomNewGame", "Default Name"},
                          Case{true, kLoadX, 0, "roomMain", "Wimmelbach"}}) {
        TitleScreen title(c.withSave);
        EXPECT_EQ(title.intro().isEmpty, c.isEmpty);
        EXPECT_EQ(title.data().stringName, c.name);
        EXPECT_TRUE(title.audio().isPlaying("bgmIntro"));
        title.openPanel();
        title.tapPanel(c.buttonX, kButtonY);
        // Load raises the same flag as New game; what differs between the cases is the room that
        // follows.
        EXPECT_EQ(title.load().newGameLoading, 1);
        // Together with the single frame below this pins the change to the 20th frame after the
        // tap: after 19 the title is still up, one more and the next room is there.
        title.game.run(19);
        EXPECT_EQ(title.game.rt->roomName(), "roomIntro") << "still fading";
        title.game.run(1);
        EXPECT_EQ(title.game.rt->roomName(), c.nextRoom);
        EXPECT_FALSE(title.audio().isPlaying("bgmIntro"));
        // The record has to come through the room change exactly once; a second one would leave
        // two objects claiming to be the game's state.
        EXPECT_EQ(title.game.rt->all<dataManager>().size(), 1u);
    }
}

TEST(TitleScreenTest, DeleteConfirmationRemovesTheSaveOnlyOnYes) {
    struct Case {
        // Yes lies left and No right of the middle: 80 - 20 taps x 60, 80 + 20 taps x 100.
        double answerX;  // from the screen's centre
        bool saveLeft;
        int isEmpty;
    };
    for (const Case& c : {Case{-20, false, 1}, Case{20, true, 0}}) {
        // Language 1 differs from the 0 of a start without files, so the check at the end can tell
        // a kept language from a reset one.
        TitleScreen title(true, 1);
        // Differs from the starting volume of 2 for the same reason.
        title.data().volumeMusic = 5;
        title.openPanel();
        title.tapPanel(kDeleteX, kButtonY);
        ASSERT_EQ(title.intro().popUpState, 1);
        ASSERT_EQ(title.intro().childPopUpDelete->enabled, 1);
        title.game.tap(80 + c.answerX, title.roomCentreY() + 24);
        EXPECT_EQ(title.intro().popUpState, 0);
        EXPECT_EQ(title.intro().childPopUpDelete->enabled, 0);
        EXPECT_EQ(title.game.storage->exists(kSaveFileName), c.saveLeft);
        EXPECT_EQ(title.intro().isEmpty, c.isEmpty);
        // The panel stays open on its new layout.
        EXPECT_EQ(title.load().enabled, 1);
        const dataManager& data = title.data();
        if (c.saveLeft) {
            EXPECT_EQ(data.stringName, "Wimmelbach");
            continue;
        }
        EXPECT_EQ(data.stringName, "Default Name");
        EXPECT_EQ(data.currency, 0);
        EXPECT_EQ(data.position, 0);
        EXPECT_EQ(data.dateGetRewards, -1);
        // The volume is a setting: deleting the progress keeps it.
        EXPECT_EQ(data.volumeMusic, 5);
        EXPECT_EQ(data.language, 1);
        // A result of 1 means no save was loaded.
        EXPECT_EQ(loadDataManagerIni(), 1) << "a later start finds no save";
        // The New game button is there at once.
        title.tapPanel(kNewGameX, kButtonY);
        // One frame more than the 20 the fade takes.
        title.game.run(21);
        EXPECT_EQ(title.game.rt->roomName(), "roomNewGame");
    }
}

TEST(TitleScreenTest, BackKeyClosesTheTopmostThingOrAsksToExit) {
    enum class Start { Title, ExitAsked, PanelOpen, DeleteAsked };
    struct Case {
        Start start;
        int popUpState, exitShown, panelClosing;
    };
    // One press undoes one layer: with nothing open it asks to exit, an open question is
    // withdrawn, and an open panel is sent away. With the delete question over the panel only the
    // question goes, so panelClosing stays 0.
    for (const Case& c : {Case{Start::Title, 1, 1, 0}, Case{Start::ExitAsked, 0, 0, 0},
                          Case{Start::PanelOpen, 0, 0, 1}, Case{Start::DeleteAsked, 0, 0, 0}}) {
        TitleScreen title(true);
        if (c.start == Start::ExitAsked) title.backKey();
        if (c.start == Start::PanelOpen || c.start == Start::DeleteAsked) title.openPanel();
        if (c.start == Start::DeleteAsked) title.tapPanel(kDeleteX, kButtonY);
        // The set-up above may have played the same sound, which would satisfy the check without
        // the last key press.
        title.audio().clearHistory();
        title.backKey();
        EXPECT_TRUE(title.heard("sfxTab"));
        EXPECT_EQ(title.intro().popUpState, c.popUpState);
        EXPECT_EQ(title.intro().childPopUpExit->enabled, c.exitShown);
        EXPECT_EQ(title.intro().childPopUpDelete->enabled, 0);
        // The back key closes the panel through the same flag as the phone's home button.
        EXPECT_EQ(title.load().isTouchedHome, c.panelClosing);
        if (c.start == Start::DeleteAsked) {
            EXPECT_TRUE(title.load().atRest());
        }
    }
}

TEST(TitleScreenTest, AnsweringNoToExitLeavesThePanelClosed) {
    TitleScreen title(false);
    title.backKey();
    // This point is both the No button and plain title. The first tap must only answer the
    // question; the second, at the same place, finds no question and opens the panel.
    title.game.tap(100, title.roomCentreY() + 24);
    EXPECT_EQ(title.intro().popUpState, 0);
    EXPECT_EQ(title.intro().childPopUpExit->enabled, 0);
    EXPECT_EQ(title.intro().loadState, 0);
    EXPECT_EQ(title.load().enabled, 0);
    title.game.tap(100, title.roomCentreY() + 24);
    EXPECT_EQ(title.load().enabled, 1);
}

TEST(TitleScreenTest, PanelSlidesAwayAndTheTitleTakesTouchesAgain) {
    TitleScreen title(false);
    title.openPanel();
    title.tapPanel(0, 90);  // the phone's home button
    EXPECT_EQ(title.load().isTouchedHome, 1);
    title.game.run(40);
    EXPECT_EQ(title.load().enabled, 0);
    EXPECT_EQ(title.intro().loadState, 0);
    // At rest out of sight, the panel's position equals the room's height, just below the visible
    // area.
    EXPECT_EQ(title.load().tempY, title.game.rt->roomHeight());
    title.game.tap(80, 120);
    EXPECT_EQ(title.load().enabled, 1);
}

TEST(TitleScreenTest, TouchesDuringTheSlideInAreIgnored) {
    TitleScreen title(false);
    title.game.tap(80, 120);
    // Five frames are well short of the 40 that openPanel allows for the slide.
    title.game.run(5);
    ASSERT_FALSE(title.load().atRest());
    // tapPanel reads the centre at the moment of the tap, so both taps aim at the buttons where
    // the moving panel has them now. They are ignored because of the slide, not because they miss.
    title.tapPanel(kNewGameX, kButtonY);
    title.tapPanel(kSettingsTabX, kTabY);
    EXPECT_EQ(title.load().newGameLoading, 0);
    EXPECT_EQ(title.load().tabState, 0);
}

TEST(TitleScreenTest, SettingsTabStepsVolumesAndSwitchesLanguage) {
    struct Case {
        double x, y;  // from the panel's centre
        int music, sound, language;
        const char* feedback;
    };
    // Music starts at 2, sound at 4; the gauges' buttons and the two flags.
    for (const Case& c :
         {Case{-16, -46, 1, 4, 0, "sfxTab"}, Case{33, -46, 3, 4, 0, "sfxTab"},
          Case{-16, -26, 2, 3, 0, "sfxSettingSFX"}, Case{33, -26, 2, 5, 0, "sfxSettingSFX"},
          Case{21, 29, 2, 4, 1, "sfxTab"}}) {
        TitleScreen title(false);
        title.openPanel();
        title.tapPanel(kSettingsTabX, kTabY);
        ASSERT_EQ(title.load().tabState, 1);
        // With the file gone, its presence after the tap proves that this tap wrote it.
        title.game.storage->remove(kSettingsFileName);
        title.audio().clearHistory();
        title.tapPanel(c.x, c.y);
        const dataManager& data = title.data();
        EXPECT_EQ(data.volumeMusic, c.music);
        EXPECT_EQ(data.volumeSound, c.sound);
        EXPECT_EQ(data.language, c.language);
        // The panel keeps its own copy of the chosen language for the flags, which must follow the
        // record.
        EXPECT_EQ(title.load().btnSettingState[5], c.language);
        EXPECT_TRUE(title.heard(c.feedback));
        EXPECT_TRUE(title.game.storage->exists(kSettingsFileName));
    }
}

TEST(TitleScreenTest, VolumeAtItsLimitStillSoundsAndWrites) {
    TitleScreen title(false);
    // 5 is the top of the range, so the plus button pressed below has nothing left to add.
    title.data().volumeSound = 5;
    title.openPanel();
    title.tapPanel(kSettingsTabX, kTabY);
    title.game.storage->remove(kSettingsFileName);
    title.audio().clearHistory();
    title.tapPanel(33, -26);
    EXPECT_EQ(title.data().volumeSound, 5);
    EXPECT_TRUE(title.heard("sfxSettingSFX"));
    EXPECT_TRUE(title.game.storage->exists(kSettingsFileName));
}

TEST(TitleScreenTest, ExitEndsTheProgramOrGoesBackToTheSplashOnAndroid) {
    for (const auto platformType :
         {platform::PlatformType::Desktop, platform::PlatformType::Android}) {
        TitleScreen title(true);
        title.game.device().platformType = platformType;
        title.openPanel();
        title.tapPanel(kExitX, kTabY);
        ASSERT_EQ(title.intro().childPopUpExit->enabled, 1);
        // The file still holds 777, so finding 777 after the restart shows the record was read
        // again rather than carried over.
        title.data().currency = 5;  // not saved
        title.game.tap(60, title.roomCentreY() + 24);
        if (platformType == platform::PlatformType::Desktop) {
            // On desktop the program is over here, so the checks on the splash room apply to
            // Android alone.
            EXPECT_TRUE(title.game.device().ended);
            continue;
        }
        EXPECT_FALSE(title.game.device().ended);
        EXPECT_EQ(title.game.device().backgroundCount, 1);
        EXPECT_EQ(title.game.rt->roomName(), "roomSplash");
        EXPECT_EQ(title.data().currency, 777) << "the last save is back";
        title.game.run(92);
        EXPECT_EQ(title.game.rt->roomName(), "roomIntro");
        EXPECT_EQ(title.game.rt->all<dataManager>().size(), 1u);
    }
}

TEST(TitleScreenTest, DevelopmentKeysPickTheCityAndTheLayout) {
    TitleScreen title(false);
    title.data().devKeysEnabled = true;
    for (int digit = 1; digit <= 9; ++digit) {
        title.game.frame(HeadlessGame::key(platform::digitKey(digit)));
        // Key 1 picks position 0 and key 9 position 8.
        EXPECT_EQ(title.data().position, digit - 1);
    }
    // Key 0 has no position of its own: the same sum would give -1, so the 8 from the last key
    // must stay.
    title.game.frame(HeadlessGame::key(platform::Key::Digit0));
    EXPECT_EQ(title.data().position, 8);
    title.game.frame(HeadlessGame::key(platform::Key::Space));
    EXPECT_EQ(title.intro().isEmpty, 0);
    // With the switch off, key 3 would otherwise give position 2.
    title.data().devKeysEnabled = false;
    title.game.frame(HeadlessGame::key(platform::Key::Digit3));
    title.game.frame(HeadlessGame::key(platform::Key::Space));
    EXPECT_EQ(title.data().position, 8);
    EXPECT_EQ(title.intro().isEmpty, 0);
}

TEST(TitleScreenTest, PassersByStartOutOfSightAndWalkTheStreet) {
    TitleScreen title(false, 0, false);
    // The constructor has already run one frame, so nobody is there after 32 frames and the first
    // passer-by appears on the 33rd. Waiting for the fade-in would spoil this count.
    title.game.run(31);
    EXPECT_TRUE(title.game.rt->all<objIntroPerson>().empty());
    title.game.run(1);
    const auto people = title.game.rt->all<objIntroPerson>();
    ASSERT_EQ(people.size(), 1u);
    const objIntroPerson& person = *people[0];
    EXPECT_EQ(person.y, title.game.rt->roomHeight() - 50);
    // A copy, because `person` refers to the live object, whose x changes with the next frame.
    const double startX = person.x;
    EXPECT_TRUE(startX < 0 || startX > title.game.rt->roomWidth());
    title.game.run(1);
    // Direction 0 walks left, one unit a frame; the other direction walks right at the same pace.
    EXPECT_EQ(person.x - startX, person.direction == 0 ? -1 : 1);
}

// What can stand in the save's place that is no save: the title says so, offers a new game and
// keeps the record a new game, not a save of defaults with no food and no licences.
TEST(TitleScreenTest, ADamagedSaveIsToldAndOffersANewGame) {
    using Plant = void (*)(const std::filesystem::path&);
    // Each entry plants something different under the save's name. The binary text passes its
    // length of 4 because it contains a zero byte, at which a plain C string would end. The looped
    // link names itself as its target, so following it never reaches a file.
    const std::vector<std::pair<const char*, Plant>> damages = {
        {"empty", [](const std::filesystem::path& p) { std::ofstream{p}; }},
        {"keyless", [](const std::filesystem::path& p) { std::ofstream{p} << "[Other]\nx = 1\n"; }},
        {"binary",
         [](const std::filesystem::path& p) { std::ofstream{p} << std::string("\x7f\0\xff[", 4); }},
        {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        {"looped link",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink(p.filename(), p); }},
    };
    for (const auto& [what, plant] : damages) {
        // TitleScreen cannot be used here: its constructor starts the room at once, and the damage
        // has to be on disk before that.
        HeadlessGame game;
        plant(game.folder / kSaveFileName);
        game.rt->startRoom("roomIntro");
        game.run(1);
        const sysIntro& intro = *game.rt->find<sysIntro>();
        EXPECT_EQ(intro.isEmpty, 1) << what;
        // An ASSERT, since the next check reads messages[0].
        ASSERT_EQ(game.device().messages.size(), 1u) << what;
        EXPECT_NE(game.device().messages[0].find(getSystemMessage(0, "SAVEDAMAGED")),
                  std::string::npos)
            << what;
        const dataManager& d = *findDataManager();
        EXPECT_EQ(d.foodSupply, (std::array<int, 9>{8, 8, 8, 0, 0, 0, 0, 0, 0})) << what;
        EXPECT_EQ(d.cityEnabled, (std::array<int, 9>{1, 1, 1, 0, 0, 0, 0, 0, 0})) << what;
    }
    // A sound save says nothing.
    TitleScreen sound(true);
    EXPECT_EQ(sound.intro().isEmpty, 0);
    EXPECT_TRUE(sound.game.device().messages.empty());
}

}  // namespace

namespace {

// A title press whose question or panel the back key closes before the release: the release,
// the next opening and a tap elsewhere carry nothing out.
TEST(TitleScreenTest, NoQuestionOrPanelActsOnAPressMadeBeforeItClosed) {
    // `open` brings up the question or panel and runs twice per case, so it must work from the
    // plain title both times. `control` gives the screen point of the button and is asked only
    // after opening, as the panel's centre depends on where it has slid to.
    struct Case {
        const char* name;
        std::function<void(TitleScreen&)> open;
        std::function<std::pair<double, double>(TitleScreen&)> control;
    };
    const Case cases[] = {
        {"exit question: yes", [](TitleScreen& t) { t.backKey(); },
         [](TitleScreen& t) {
             return std::pair{80.0 - 19, t.roomCentreY() + 24};
         }},
        {"delete question: yes",
         [](TitleScreen& t) {
             t.openPanel();
             t.tapPanel(kDeleteX, kButtonY);
         },
         [](TitleScreen& t) {
             return std::pair{80.0 - 20, t.roomCentreY() + 24};
         }},
        {"load panel: load",
         [](TitleScreen& t) {
             t.game.run(40);  // a panel the back key sent away first slides out of sight
             t.openPanel();
         },
         [](TitleScreen& t) {
             return std::pair{t.load().centreX() + kLoadX, t.load().centreY() + kButtonY};
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TitleScreen title(true);
        // Gathers what a stray press could change, from the exit and the save file to the current
        // room, so that one comparison covers them all.
        auto state = [&] {
            const sysIntro& s = title.intro();
            return std::tuple{
                title.game.device().ended,   title.game.storage->exists(kSaveFileName),
                s.childLoad->newGameLoading, s.popUpState,
                s.childPopUpExit->enabled,   s.childPopUpDelete->enabled,
                title.game.rt->roomName()};
        };
        k.open(title);
        const auto opened = state();
        const auto [x, y] = k.control(title);
        // Press, back key and release take consecutive frames, so the button is gone by the time
        // the finger lifts. A press remembered past that would act on the release or once the same
        // button is back.
        title.game.frame(HeadlessGame::press(x, y));
        title.backKey();
        title.game.frame(HeadlessGame::release(x, y));
        k.open(title);
        EXPECT_EQ(state(), opened);
        title.game.tap(title.load().centreX() + 40, title.load().centreY() - 60);
        // Longer than the 20 frames a load needs to leave the room, so one set off by mistake
        // would show up in the room's name.
        title.game.run(30);
        EXPECT_EQ(state(), opened);
    }
}

}  // namespace

namespace {

// A save that cannot be removed is not forgotten: the player hears the refusal and reads why,
// the panel keeps the save's card and the record keeps the save's game.
TEST(TitleScreenTest, ASaveThatCannotBeDeletedStaysAndIsTold) {
    TitleScreen title(true);
    title.openPanel();
    title.tapPanel(kDeleteX, kButtonY);
    ASSERT_EQ(title.intro().childPopUpDelete->enabled, 1);
    // Armed only after the question is open, so that the failure falls on the removal that Yes
    // asks for.
    title.game.storage->failNextRemove();
    title.audio().clearHistory();
    title.game.tap(80 - 20, title.roomCentreY() + 24);
    EXPECT_TRUE(title.heard("sfxDisabled"));
    EXPECT_FALSE(title.heard("sfxTab"));
    ASSERT_EQ(title.game.device().messages.size(), 1u);
    EXPECT_NE(title.game.device().messages[0].find("could not be deleted"), std::string::npos);
    EXPECT_EQ(title.intro().isEmpty, 0);
    EXPECT_EQ(title.intro().popUpState, 0);
    EXPECT_EQ(title.load().enabled, 1);
    EXPECT_EQ(title.data().stringName, "Wimmelbach");
    EXPECT_EQ(title.data().currency, 777);
    EXPECT_EQ(title.data().position, 4);
    EXPECT_TRUE(title.game.storage->exists(kSaveFileName));
}

}  // namespace

namespace {

// The back key sends the panel away; a release in that same frame is no longer the panel's.
TEST(TitleScreenTest, AReleaseWithTheBackKeyThatClosesThePanelLoadsNothing) {
    TitleScreen title(true);
    title.openPanel();
    // Taken while the panel is at rest; once the back key moves it, the centre would give another
    // point.
    const double x = title.load().centreX() + kLoadX, y = title.load().centreY() + kButtonY;
    title.game.frame(HeadlessGame::press(x, y));
    platform::FrameInput both = HeadlessGame::release(x, y);
    both.keys.push_back(platform::Key::Back);
    title.game.frame(both);
    // Enough for the panel to slide out, and also for a wrongly started load to have changed the
    // room.
    title.game.run(40);
    // Must hold before load() is used below, since that goes through the title's own object.
    ASSERT_EQ(title.game.rt->roomName(), "roomIntro");
    EXPECT_EQ(title.load().newGameLoading, 0);
    EXPECT_EQ(title.load().enabled, 0);
}

}  // namespace
