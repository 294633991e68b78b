#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "business_day/counter/gui_in_game_packing.h"
#include "business_day_scene.h"
#include "case_names.h"
#include "front_end/room_names.h"
#include "headless_fixture.h"
#include "state/data_manager.h"
#include "state/save_files.h"
#include "text/dialogue/dialogue_tutorial.h"
#include "tutorials/first_day/tutorial_in_game_lessons.h"
#include "tutorials/tutorial_main.h"
#include "tutorials/tutorial_main_script.h"
#include "tutorials/tutorial_story.h"
#include "tutorials/tutorial_story_script.h"

namespace {

// A lesson in its room, with helpers to play it through touches only.
class LessonRun {
  public:
    // Without a room the test starts one itself, once it has set the record up.
    explicit LessonRun(const char* room) {
        data = &ensureDataManager();
        data->stringName = "Robin";
        if (room) game.rt->startRoom(room);
    }

    double width() const { return game.rt->roomWidth(); }
    double height() const { return game.rt->roomHeight(); }
    double c() const { return width() / 2; }

    bool played(const std::string& sound) const {
        const auto& h = game.host->audio().history();
        return std::find(h.begin(), h.end(), sound) != h.end();
    }
    // Frames run until the condition holds, at most `limit`; false if it never did.
    bool runUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int n = 0; n < limit; ++n) {
            if (done()) return true;
            game.run(1);
        }
        return done();
    }
    // Releases somewhere neutral (the street) until the conversation hands over.
    template <class Lesson>
    void talkThrough(Lesson& lesson) {
        for (int n = 0; n < 400 && lesson.dialogueLock == 1; ++n) game.tap(10, 100);
    }
    void drag(double x0, double y0, double x1, double y1) {
        game.frame(HeadlessGame::press(x0, y0));
        platform::FrameInput move;
        move.touches.push_back({platform::TouchPhase::Move, x1, y1});
        game.frame(move);
        game.frame(HeadlessGame::release(x1, y1));
    }

    HeadlessGame game{5};
    dataManager* data = nullptr;
};

// ---------------------------------------------------------------- story lesson

class StoryLesson : public ::testing::Test {
  protected:
    StoryLesson() : lesson(*run.game.rt->find<tutorialStory>()) {}
    // Lets the walk and the first conversation play until the player stands at the counter and
    // the order card is down, ready for the first food.
    void reachFirstFood() {
        ASSERT_TRUE(run.runUntil([&] { return lesson.dialogueLock == 1; }));
        run.talkThrough(lesson);  // line 0
        ASSERT_TRUE(run.runUntil([&] { return lesson.dialogueLock == 1; }));
        run.talkThrough(lesson);  // lines 1 to 7
        ASSERT_TRUE(run.runUntil([&] { return lesson.listY >= 8; }));
        run.game.tap(10, 100);    // the card is down: a release anywhere
        run.talkThrough(lesson);  // line 8
        ASSERT_EQ(lesson.tutorialStep, 3);
    }
    void tapBox(double offset) { run.game.tap(run.c() + offset, run.height() - 10); }

    LessonRun run{kRoomTutorialStory};
    tutorialStory& lesson;
};

TEST_F(StoryLesson, StartsInTheDarkWithNoMoneyAndThePlayerSpeakingFirst) {
    EXPECT_EQ(lesson.alphaBlack, 100);
    EXPECT_EQ(lesson.speakerType, 1);
    EXPECT_EQ(run.data->currency, 0);
    run.game.run(20);
    EXPECT_EQ(lesson.alphaBlack, 0);
}

TEST_F(StoryLesson, AReleaseCompletesTheTypingAndTheNextPassesTheLine) {
    ASSERT_TRUE(run.runUntil([&] { return lesson.dialogueLock == 1; }));
    run.game.run(3);
    ASSERT_TRUE(lesson.isTyping());
    run.game.tap(10, 100);
    EXPECT_FALSE(lesson.isTyping());
    EXPECT_EQ(lesson.dialogueNumber, 0);
    run.game.tap(10, 100);
    // Line 0 is a lock point: the scene takes over and the player walks on.
    EXPECT_EQ(lesson.dialogueNumber, 1);
    EXPECT_EQ(lesson.dialogueLock, 0);
    EXPECT_EQ(lesson.speakerType, getSpeakerChangeTutorialStory(0));
}

TEST_F(StoryLesson, OnlyTheExpectedBoxTakesFoodAndNeverDuringTheConversation) {
    reachFirstFood();
    tapBox(-35);  // Sausage before Salmon
    EXPECT_EQ(lesson.tutorialStep, 3);
    tapBox(50);  // Salmon
    EXPECT_EQ(lesson.tutorialStep, 4);
    EXPECT_TRUE(run.played("sfxSelectFood"));
    lesson.dialogueLock = 1;
    tapBox(67);  // Shrimp, but the conversation takes the release
    EXPECT_EQ(lesson.tutorialStep, 4);
}

TEST_F(StoryLesson, TheFirstSkewerIsRefusedThrownAwayAndTheSecondServed) {
    reachFirstFood();
    for (double box : {50.0, 67.0, -35.0, 16.0}) tapBox(box);
    ASSERT_EQ(lesson.tutorialStep, 7);
    const double c = run.c(), h = run.height();
    run.drag(c - 70, h - 50, c - 40, h - 120);  // dropped short of the grill
    EXPECT_EQ(lesson.tutorialStep, 7);
    run.game.run(1);
    EXPECT_EQ(lesson.skewerX, 4);
    run.drag(c - 70, h - 50, c + 10, h - 50);
    EXPECT_EQ(lesson.tutorialStep, 8);
    EXPECT_EQ(lesson.dialogueLock, 1);
    run.talkThrough(lesson);  // lines 9 to 17 cook it
    EXPECT_EQ(lesson.skewerGauge, 11);
    run.game.tap(c - 40, h - 50);  // bottle 1
    EXPECT_EQ(lesson.isSelected[1], 1);
    run.game.tap(c, h - 50);              // on the skewer
    run.drag(c, h - 50, c - 22, h - 70);  // to the packing box
    EXPECT_EQ(lesson.tutorialStep, 11);
    EXPECT_TRUE(run.played("sfxDisabled"));
    // The box shows its red cross for half a second, while the mentor explains.
    EXPECT_GT(lesson.refusedCount, 0);
    run.game.run(guiInGamePacking::kRefusedFrames);
    EXPECT_EQ(lesson.refusedCount, 0);
    run.talkThrough(lesson);
    run.drag(c, h - 50, c - 45, h - 70);  // to the trash can
    EXPECT_EQ(lesson.tutorialStep, 12);
    EXPECT_EQ(lesson.skewerGauge, 0);
    EXPECT_TRUE(run.played("sfxTrashCan"));
    for (double box : {50.0, 67.0, -35.0, 16.0}) tapBox(box);
    run.drag(c - 70, h - 50, c + 10, h - 50);
    run.talkThrough(lesson);
    run.game.tap(c - 52, h - 50);  // bottle 0
    run.game.tap(c, h - 50);
    run.drag(c, h - 50, c - 22, h - 70);
    EXPECT_EQ(lesson.tutorialStep, kStoryEndStep);
    EXPECT_TRUE(run.played("sfxCashier"));
    // The last release passes line 42 and the cover starts to fall; 21 frames later it is dark.
    run.talkThrough(lesson);
    run.game.run(19);
    EXPECT_EQ(run.game.rt->roomName(), kRoomTutorialStory);
    EXPECT_EQ(run.data->currency, 0);
    run.game.run(1);
    EXPECT_EQ(run.data->currency, 564);
    EXPECT_EQ(run.game.rt->roomName(), kRoomTutorialMain);
}

// The moments at which the player may give up on the story.
class StorySkip : public StoryLesson, public ::testing::WithParamInterface<int> {};

TEST_P(StorySkip, PressingSkipAndLiftingAnywhereGives564AndTheMainLesson) {
    run.game.run(GetParam());
    const double w = run.width();
    run.game.frame(HeadlessGame::press(w - 10, 14));
    run.game.frame(HeadlessGame::release(40, 120));
    EXPECT_TRUE(run.played("sfxTab"));
    EXPECT_EQ(lesson.tutorialStep, kStoryEndStep);
    EXPECT_EQ(lesson.dialogueLock, 0);
    ASSERT_TRUE(run.runUntil([&] { return run.game.rt->roomName() != kRoomTutorialStory; }, 30));
    EXPECT_EQ(run.data->currency, 564);
}

// From the first frame after the fade-in: the cover holds every touch back until then.
INSTANTIATE_TEST_SUITE_P(During, StorySkip, ::testing::Values(20, 60, 150),
                         [](const auto& info) { return caseName("frame", info.param); });

TEST(StoryScript, EachSpeakerChangeNamesTheSpeakerTheLineWasWrittenFor) {
    for (int line = 0; line < kStoryLastLine; ++line) {
        const int next = getDialogueTutorialStorySpeaker(line + 1);
        EXPECT_EQ(getSpeakerChangeTutorialStory(line) == 1, next == 11) << "after line " << line;
    }
}

// ---------------------------------------------------------------- main-screen lesson

class MainLesson : public ::testing::Test {
  protected:
    MainLesson() {
        run.data->currency = 564;  // as the story leaves it
        run.game.rt->startRoom(kRoomTutorialMain);
        lesson = run.game.rt->find<tutorialMain>();
    }
    LessonGeometry geometry() const {
        return LessonGeometry::ofRoom(run.width(), run.height(), lesson->bannerHeight);
    }
    // The middle of the control the current step waits for.
    std::pair<double, double> target() const {
        const platform::Rect r = findMainStep(lesson->tutorialStep)->area.in(geometry());
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // Plays on as the player would until the lesson reaches `step` with the conversation off.
    void playTo(int step) {
        for (int n = 0; n < 3000 && !(lesson->tutorialStep == step && lesson->dialogueLock == 0);
             ++n) {
            if (lesson->dialogueLock == 1) {
                run.game.tap(40, 100);
            } else if (!findMainStep(lesson->tutorialStep)) {
                run.game.run(1);
            } else if (lesson->tutorialStep == kMainMushroomStep) {
                const auto [x, y] = target();
                run.game.frame(HeadlessGame::press(x, y));
                run.game.run(60);
                run.game.frame(HeadlessGame::release(x, y));
            } else {
                const auto [x, y] = target();
                run.game.tap(x, y);
            }
        }
        ASSERT_EQ(lesson->tutorialStep, step);
    }
    void skip() {
        run.game.frame(HeadlessGame::press(run.width() - 10, 8 + lesson->bannerHeight + 7));
        run.game.frame(HeadlessGame::release(40, 100));
    }
    // What a new game holds when it opens its first business day.
    void expectFirstDayRecord() const {
        const dataManager& d = *run.data;
        EXPECT_EQ(d.currency, 200);
        EXPECT_EQ(d.foodSupply, (std::array<int, 9>{8, 8, 8, 8, 0, 0, 0, 0, 0}));
        EXPECT_EQ(d.upgradeState[kUpgradeGrill], 1);
        EXPECT_EQ(d.cityEnabled[kMainLessonCity], 1);
        EXPECT_EQ(d.position, kMainLessonCity);
        EXPECT_EQ(d.mainQuestNumber, 1);
        EXPECT_EQ(d.weather[kMainLessonCity][0], 0);
    }

    LessonRun run{nullptr};
    tutorialMain* lesson = nullptr;
};

// The save panel says "Game Saved.": the save step writes the new game, so a player who quits
// after the lessons keeps it; a failed write is told on the panel instead.
class MainLessonSave : public MainLesson, public ::testing::WithParamInterface<bool> {};

TEST_P(MainLessonSave, TheSaveStepReallyWritesTheSave) {
    const bool writable = GetParam();
    playTo(kMainSaveStep);
    ASSERT_FALSE(run.game.storage->exists(kSaveFileName));
    if (!writable) run.game.storage->failNextWriteAfter(0);
    const auto [x, y] = target();
    run.game.tap(x, y);
    EXPECT_EQ(lesson->tutorialStep, kMainSaveStep + 1);
    EXPECT_EQ(lesson->saveSucceeded, writable ? 1 : 0);
    EXPECT_EQ(run.game.storage->exists(kSaveFileName), writable);
    if (!writable) return;
    run.data->stringName = "Someone else";
    EXPECT_EQ(loadDataManagerIni(), 0);
    EXPECT_EQ(run.data->stringName, "Robin");
}

INSTANTIATE_TEST_SUITE_P(Disk, MainLessonSave, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Writable" : "Full"; });

// A touch pressed while the truck drives and lifted once the lesson waits for Chillwood is not
// the step's tap: only a touch pressed on the waiting step moves on.
TEST_F(MainLesson, AStepActsOnlyOnATouchPressedWhileItWaits) {
    playTo(kMainJourneyStep);
    const platform::Rect r = findMainStep(kMainJourneyStep + 1)->area.in(geometry());
    const double x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    run.game.frame(HeadlessGame::press(x, y));
    ASSERT_TRUE(run.runUntil([&] { return lesson->tutorialStep == kMainJourneyStep + 1; }));
    run.game.frame(HeadlessGame::release(x, y));
    EXPECT_EQ(lesson->tutorialStep, kMainJourneyStep + 1);
    run.game.tap(x, y);
    EXPECT_EQ(lesson->tutorialStep, kMainJourneyStep + 2);
}

TEST_F(MainLesson, SkippingBeforeTheSaveStepStillWritesTheSave) {
    playTo(1);
    skip();
    EXPECT_TRUE(run.game.storage->exists(kSaveFileName));
    EXPECT_EQ(lesson->saveSucceeded, 1);
}

// Whatever way the lesson is left, the save on disk is the game the player goes on with: a grill,
// Chillwood's licence, the Mushrooms and the pocket money, never the truck in Aisenfelde with
// nothing to sell. The save panel's write already holds that outcome.
struct LessonSaveCase {
    const char* name;
    int skipAt;  // 0: played to the end
};

class MainLessonSavedGame : public MainLesson,
                            public ::testing::WithParamInterface<LessonSaveCase> {};

TEST_P(MainLessonSavedGame, IsTheRecordTheFirstDayStartsFrom) {
    if (GetParam().skipAt == 0) {
        playTo(kMainSaveStep + 1);
        const auto written = run.game.storage->read(kSaveFileName);
        ASSERT_TRUE(written);
        const std::string live = saveFileText();  // still before the purchases
        applySaveText(*written);
        expectFirstDayRecord();
        applySaveText(live);
        playTo(kMainEndStep);
    } else {
        playTo(GetParam().skipAt);
        skip();
    }
    run.game.run(1);
    const auto written = run.game.storage->read(kSaveFileName);
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, saveFileText());
    expectFirstDayRecord();
}

INSTANTIATE_TEST_SUITE_P(Left, MainLessonSavedGame,
                         ::testing::Values(LessonSaveCase{"SkippedBeforeSaving", 1},
                                           LessonSaveCase{"SkippedAfterSaving", 12},
                                           LessonSaveCase{"SkippedAfterTheJourney", 24},
                                           LessonSaveCase{"Finished", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// On a phone whose banner strip is taller than the status bar, a tap on the strip (the house
// banner's) never skips the lesson; a tap on the tab as drawn below it does.
TEST(MainLessonSkipTab, TakesOnlyTouchesOnTheTabAsDrawn) {
    struct Case {
        const char* where;
        bool skips;
    };
    for (const Case& k : {Case{"on the banner strip", false}, Case{"on the drawn tab", true}}) {
        SCOPED_TRACE(k.where);
        LessonRun run{nullptr};
        auto& d = run.game.device();
        d.displayW = 1080;
        d.displayH = 1920;
        d.densityValue = 420.0 / 160;
        run.game.rt->startRoom(kRoomTutorialMain);
        run.game.runUntilInputTaken();
        const tutorialMain& lesson = *run.game.rt->find<tutorialMain>();
        auto& g = run.game.rt->gfx();
        const double bar = g.spriteHeight(g.sprite("sprInGameGUIStatusBar"));
        const double tabTop = bar + lesson.bannerHeight;
        ASSERT_GT(lesson.bannerHeight, bar + 2) << "the strip reaches below the status bar";
        const double y = k.skips ? tabTop + 3 : bar + 1;
        run.game.frame(HeadlessGame::press(run.width() - 5, y));
        run.game.frame(HeadlessGame::release(40, 100));
        EXPECT_EQ(lesson.tutorialStep == kMainEndStep, k.skips);
    }
}

TEST_F(MainLesson, OnlyTheControlTheStepWaitsForActs) {
    playTo(1);
    const double c = geometry().c, h = run.height();
    run.game.tap(c - 32, h - 10);  // the inventory button
    EXPECT_EQ(lesson->tutorialStep, 1);
    run.game.tap(c - 64, h - 10);  // the ID card button
    EXPECT_EQ(lesson->tutorialStep, 2);
    // A button acts on the release after a press inside it, wherever the finger is lifted.
    const auto [x, y] = target();
    run.game.frame(HeadlessGame::press(x, y));
    EXPECT_EQ(lesson->btnState, 1);
    run.game.frame(HeadlessGame::release(5, 5));
    EXPECT_EQ(lesson->tutorialStep, 3);
    EXPECT_EQ(lesson->btnState, 0);
}

TEST_F(MainLesson, ThePlayerPaysForEachMoveAndDrivesToChillwood) {
    playTo(11);
    EXPECT_EQ(run.data->currency, 314);
    EXPECT_EQ(run.data->upgradeState[kUpgradeGrill], 1);
    playTo(18);
    EXPECT_EQ(run.data->currency, 64);
    playTo(kMainJourneyStep + 1);
    EXPECT_EQ(run.data->day, 3);
    EXPECT_EQ(run.data->position, kMainLessonCity);
    playTo(kMainQuestIconStep);
    EXPECT_EQ(run.data->currency, 0);
    EXPECT_EQ(lesson->resourceAmmount, 8);
    playTo(kMainEndStep);
    expectFirstDayRecord();
    run.game.run(19);
    EXPECT_EQ(lesson->tempCurrency, 200);
}

TEST_F(MainLesson, HoldingPlusFillsTheCrateAndTheLastReleaseIsSilent) {
    playTo(kMainMushroomStep);
    const auto [x, y] = target();
    run.game.tap(x, y);  // one tap adds one, with the tab sound
    EXPECT_EQ(lesson->resourceAmmount, 1);
    run.game.frame(HeadlessGame::press(x, y));
    run.game.run(40);
    EXPECT_EQ(lesson->resourceAmmount, 8);
    EXPECT_EQ(lesson->tutorialStep, kMainMushroomStep);
    run.game.host->audio().clearHistory();
    run.game.frame(HeadlessGame::release(x, y));
    EXPECT_EQ(lesson->tutorialStep, kMainBuyStep);
    EXPECT_FALSE(run.played("sfxTab"));
}

TEST_F(MainLesson, TheEndOpensTheBusinessDayWithTheOpeningLesson) {
    playTo(kMainEndStep);
    ASSERT_TRUE(run.runUntil([&] { return run.game.rt->roomName() == kRoomInGame; }, 30));
    EXPECT_NE(run.game.rt->find<tutorialInGameBegin>(), nullptr);
    EXPECT_NE(run.game.rt->find<sysInGame>(), nullptr);
}

struct MainSkipCase {
    int step;
    int day;  // the journey moves the calendar; skipping does not
};

class MainSkip : public MainLesson, public ::testing::WithParamInterface<MainSkipCase> {};

TEST_P(MainSkip, LeavesTheSameRecordAsFinishing) {
    playTo(GetParam().step);
    skip();
    EXPECT_EQ(lesson->tutorialStep, kMainEndStep);
    expectFirstDayRecord();
    EXPECT_EQ(run.data->day, GetParam().day);
}

INSTANTIATE_TEST_SUITE_P(At, MainSkip,
                         ::testing::Values(MainSkipCase{1, 1}, MainSkipCase{12, 1},
                                           MainSkipCase{17, 1}, MainSkipCase{24, 3},
                                           MainSkipCase{28, 3}),
                         [](const auto& info) { return caseName("step", info.param.step); });

struct MainSkipMoneyCase {
    int enteredWith;
    int step;
    int left;
};

class MainSkipMoney : public MainLesson, public ::testing::WithParamInterface<MainSkipMoneyCase> {};

// Entered with less than the lesson costs, the skip pays what there is and still gives the
// mentor's reward; never a debt.
TEST_P(MainSkipMoney, NeverLeavesNegativeMoney) {
    run.data->currency = GetParam().enteredWith;
    playTo(GetParam().step);
    skip();
    EXPECT_EQ(run.data->currency, GetParam().left);
    // The shown money counts towards it without passing below zero on the way.
    for (int frame = 0; frame < 20 && run.game.rt->exists<tutorialMain>(); ++frame) {
        EXPECT_GE(lesson->tempCurrency, 0);
        run.game.run(1);
    }
}

INSTANTIATE_TEST_SUITE_P(EnteredWith, MainSkipMoney,
                         ::testing::Values(MainSkipMoneyCase{0, 1, 200},
                                           MainSkipMoneyCase{100, 1, 200},
                                           MainSkipMoneyCase{300, 12, 200},
                                           MainSkipMoneyCase{0, 24, 200},
                                           MainSkipMoneyCase{1000, 1, 636}),
                         [](const auto& info) {
                             return "Money" + std::to_string(info.param.enteredWith) + "Step" +
                                    std::to_string(info.param.step);
                         });

// ---------------------------------------------------------------- first-day lessons

// The first business day in Chillwood, as the main-screen lesson leaves it.
class FirstDay : public ::testing::Test {
  protected:
    FirstDay()
        : scene([](dataManager& d) {
              d.position = 3;
              d.cityEnabled[3] = 1;
              d.foodSupply = {8, 8, 8, 8, 0, 0, 0, 0, 0};
              d.currency = 200;
              d.mainQuestNumber = 1;
              d.weather[3][0] = 0;
          }) {}

    HeadlessGame& game() { return scene.game; }
    double cx() const { return scene.width() / 2; }
    double cy() const { return scene.height() / 2; }
    double h() const { return scene.height(); }
    bool played(const std::string& sound) {
        const auto& history = game().host->audio().history();
        return std::find(history.begin(), history.end(), sound) != history.end();
    }
    // Runs until the lesson waits on this step with the conversation off.
    template <class Lesson>
    void waitFor(Lesson& lesson, int step) {
        ASSERT_GE(scene.runUntil(
                      [&] {
                          if (lesson.dialogueLock == 1) game().tap(120, 100);
                          return lesson.tutorialStep == step && lesson.dialogueLock == 0;
                      },
                      3000),
                  0)
            << "never reached step " << step;
    }
    void drag(double x0, double y0, double x1, double y1) {
        game().frame(HeadlessGame::press(x0, y0));
        platform::FrameInput move;
        move.touches.push_back({platform::TouchPhase::Move, x1, y1});
        game().frame(move);
        game().frame(HeadlessGame::release(x1, y1));
    }
    void tapBox(double left) { game().tap(cx() + left + 11, h() - 10); }

    // Plays the opening lesson through as the player would.
    void playOpening(tutorialInGameBegin& lesson) {
        waitFor(lesson, 1);
        game().tap(scene.width() - 20, 50);  // the phone holder
        waitFor(lesson, 5);
        game().tap(cx() + 30, cy() + 18);  // the sales app
        waitFor(lesson, 6);
        game().tap(cx(), cy() + 80);  // home, twice
        game().tap(cx(), cy() + 80);
        waitFor(lesson, 13);
        ASSERT_GT(scene.runUntil([&] { return lesson.listY >= 8; }, 100), 0);
        game().tap(40, 100);
        waitFor(lesson, 14);
        for (double box : {-45.0, -79.0, -28.0, -62.0}) tapBox(box);
        waitFor(lesson, 18);
        drag(cx() - 68, h() - 50, cx() + 30, h() - 50);
        waitFor(lesson, 20);
        game().tap(cx() - 40, h() - 50);  // sauce 1
        game().tap(cx() + 2, h() - 50);   // onto the skewer
        drag(cx() + 2, h() - 50, cx() - 22, h() - 70);
    }

    BusinessDayScene scene;
};

TEST_F(FirstDay, TheClockAndTheCustomersWaitForTheOpeningLesson) {
    auto& lesson = game().rt->create<tutorialInGameBegin>();
    game().run(600);
    EXPECT_EQ(lesson.tutorialStep, 1);  // the conversation waits for the player
    EXPECT_EQ(std::make_pair(scene.controller->hour, scene.controller->minute),
              std::make_pair(8, 10));
    EXPECT_EQ(scene.controller->steps, 0);
    EXPECT_EQ(scene.stats->personCount, 0);
}

TEST_F(FirstDay, TouchesWaitForTheFadeAndOnlyTheExpectedOneActs) {
    auto& lesson = game().rt->create<tutorialInGameBegin>();
    game().run(10);
    game().tap(scene.width() - 10, 14);  // skip, while it is still dark
    EXPECT_EQ(lesson.tutorialStep, 0);
    waitFor(lesson, 1);
    game().tap(cx(), cy());  // not the phone holder
    EXPECT_EQ(lesson.tutorialStep, 1);
    game().tap(scene.width() - 20, 50);
    EXPECT_EQ(lesson.tutorialStep, 2);
    EXPECT_TRUE(played("sfxTab"));
}

TEST_F(FirstDay, TheOpeningLessonServesItsGuestAndHandsHimToTheStreet) {
    auto& lesson = game().rt->create<tutorialInGameBegin>();
    playOpening(lesson);
    EXPECT_EQ(lesson.tutorialStep, 23);
    EXPECT_TRUE(played("sfxCashier"));
    EXPECT_EQ(scene.data->currency, 240);
    EXPECT_EQ(scene.data->foodSupply, (std::array<int, 9>{7, 7, 7, 7, 0, 0, 0, 0, 0}));
    EXPECT_EQ(scene.data->skewerSelled, 0);
    EXPECT_EQ(scene.stats->receivedOrderCount, 1);
    EXPECT_EQ(scene.stats->completedOrderCount, 1);
    EXPECT_EQ(scene.stats->successfulOrderCount, 1);
    EXPECT_EQ(scene.stats->dailyProfits, 40);

    ASSERT_GT(scene.runUntil([&] {
        // The lesson is gone (and freed) once it has removed itself.
        if (game().rt->exists<tutorialInGameBegin>() && lesson.dialogueLock == 1)
            game().tap(120, 100);
        return !game().rt->exists<tutorialInGameBegin>();
    }),
              0);
    const auto people = game().rt->all<objInGamePerson>();
    ASSERT_EQ(people.size(), 1u);
    EXPECT_EQ(people[0]->isCustomer, 0);
    EXPECT_EQ(people[0]->direct, 0);
    EXPECT_EQ(scene.stats->personExist, 1);
    const auto* closing = game().rt->find<tutorialInGameEnd>();
    ASSERT_NE(closing, nullptr);
    EXPECT_TRUE(closing->frozen());
    // The day starts: its clock runs from 08:10.
    game().run(45);
    EXPECT_EQ(scene.controller->minute, 20);
}

TEST_F(FirstDay, SkippingTheOpeningLessonLeavesEverythingAsItWas) {
    auto& lesson = game().rt->create<tutorialInGameBegin>();
    waitFor(lesson, 1);
    game().frame(HeadlessGame::press(scene.width() - 10, 14));
    game().frame(HeadlessGame::release(cx(), cy()));
    EXPECT_FALSE(game().rt->exists<tutorialInGameBegin>());
    ASSERT_NE(game().rt->find<tutorialInGameEnd>(), nullptr);
    EXPECT_TRUE(game().rt->find<tutorialInGameEnd>()->frozen());
    EXPECT_EQ(scene.data->currency, 200);
    EXPECT_EQ(scene.data->foodSupply, (std::array<int, 9>{8, 8, 8, 8, 0, 0, 0, 0, 0}));
    EXPECT_EQ(scene.stats->receivedOrderCount, 0);
    game().run(45);
    EXPECT_EQ(std::make_pair(scene.controller->hour, scene.controller->minute),
              std::make_pair(8, 20));
}

// At 22:00 with an empty street the closing lesson wakes; the report waits for it.
class ClosingLesson : public FirstDay {
  protected:
    tutorialInGameEnd& closingTime() {
        auto& lesson = game().rt->create<tutorialInGameEnd>();
        lesson.freeze();
        scene.quietStreet();
        scene.controller->hour = 22;
        scene.controller->minute = 0;
        game().run(2);
        EXPECT_FALSE(lesson.frozen());
        return lesson;
    }
    // Plays it through to the offer's accept button.
    void playToTheOffer(tutorialInGameEnd& lesson) {
        waitFor(lesson, 3);
        for (double box : {-45.0, -45.0, -62.0, -28.0}) tapBox(box);
        drag(cx() - 68, h() - 50, cx() + 30, h() - 50);
        waitFor(lesson, 9);
        game().tap(cx() - 52, h() - 50);  // sauce 0
        game().tap(cx() + 2, h() - 50);
        drag(cx() + 2, h() - 50, cx() - 22, h() - 70);
        ASSERT_EQ(lesson.tutorialStep, 12);
        ASSERT_GT(scene.runUntil(
                      [&] {
                          game().tap(120, 100);
                          return lesson.dialogueNumber == kClosingAcceptLine && !lesson.isTyping();
                      },
                      500),
                  0);
    }
};

TEST_F(ClosingLesson, TheOfferLineWaitsForTheAcceptButtonAndTheDayEndsAfterIt) {
    auto& lesson = closingTime();
    playToTheOffer(lesson);
    EXPECT_EQ(scene.data->currency, 240);
    game().tap(120, 100);
    EXPECT_EQ(lesson.dialogueNumber, kClosingAcceptLine);
    game().tap(40, h() - 80);  // the accept button
    EXPECT_EQ(lesson.dialogueNumber, kClosingAcceptLine + 1);
    EXPECT_EQ(scene.data->subQuestNumber[0], kClosingSubQuest);
    EXPECT_EQ(scene.phone->isFinished, 0);
    ASSERT_GT(scene.runUntil([&] {
        // The lesson is gone (and freed) once it has removed itself.
        if (game().rt->exists<tutorialInGameEnd>() && lesson.dialogueLock == 1)
            game().tap(120, 100);
        return !game().rt->exists<tutorialInGameEnd>();
    }),
              0);
    EXPECT_EQ(scene.data->mainQuestCurrentValue, 1);
    game().run(1);
    EXPECT_EQ(scene.phone->isFinished, 1);
    EXPECT_EQ(scene.phone->menuState, 2);
}

TEST_F(ClosingLesson, ASubQuestAlreadyInTheFirstSlotIsKept) {
    scene.data->subQuestNumber[0] = 4;
    auto& lesson = closingTime();
    playToTheOffer(lesson);
    game().tap(40, h() - 80);
    EXPECT_EQ(scene.data->subQuestNumber[0], 4);
}

TEST_F(ClosingLesson, SkippingGivesTheQuestAndCompletesMainQuestOne) {
    closingTime();
    game().run(30);  // the skip tab has slid in
    game().tap(scene.width() - 10, 14);
    EXPECT_EQ(scene.data->subQuestNumber[0], kClosingSubQuest);
    game().run(1);
    EXPECT_FALSE(game().rt->exists<tutorialInGameEnd>());
    EXPECT_EQ(scene.data->mainQuestCurrentValue, 1);
}

// ---------------------------------------------------------------- the lessons in a row

TEST(LessonsInARow, SkippingEveryLessonStillStartsTheGameRight) {
    LessonRun run{kRoomTutorialStory};
    auto skipAt = [&](double top) {
        run.game.runUntilInputTaken();
        run.game.frame(HeadlessGame::press(run.width() - 10, top + 7));
        run.game.frame(HeadlessGame::release(40, 100));
    };
    skipAt(8);
    ASSERT_TRUE(run.runUntil([&] { return run.game.rt->roomName() == kRoomTutorialMain; }, 30));
    run.game.run(1);
    skipAt(8 + run.game.rt->find<tutorialMain>()->bannerHeight);
    ASSERT_TRUE(run.runUntil([&] { return run.game.rt->roomName() == kRoomInGame; }, 30));
    ASSERT_TRUE(
        run.runUntil([&] { return run.game.rt->find<tutorialInGameBegin>()->alphaBlack <= 0; }));
    skipAt(8);
    sysInGame* day = run.game.rt->find<sysInGame>();
    day->childPersonManager->randomSpawnCount = 1'000'000;
    day->hour = 22;
    day->minute = 0;
    ASSERT_TRUE(run.runUntil([&] { return !run.game.rt->find<tutorialInGameEnd>()->frozen(); }, 5));
    run.game.run(30);
    skipAt(8);
    run.game.run(2);
    const dataManager& d = *run.data;
    EXPECT_EQ(d.currency, 200);
    EXPECT_EQ(d.mainQuestNumber, 1);
    EXPECT_EQ(d.mainQuestCurrentValue, 1);
    EXPECT_EQ(d.subQuestNumber[0], kClosingSubQuest);
    EXPECT_EQ(d.subQuestCurrentValue[0], 0);
    EXPECT_EQ(day->childPhoneManager->menuState, 2);
}

}  // namespace
