#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "front_end/room_names.h"
#include "headless_fixture.h"
#include "state/data_manager.h"
#include "text/dialogue_tutorial.h"
#include "tutorials/tutorial_story.h"
#include "tutorials/tutorial_story_script.h"

namespace {

// A lesson in its room, with helpers to play it through touches only.
class LessonRun {
  public:
    explicit LessonRun(const char* room) {
        data = &ensureDataManager();
        data->stringName = "Robin";
        game.rt->startRoom(room);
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

INSTANTIATE_TEST_SUITE_P(During, StorySkip, ::testing::Values(5, 60, 150));

TEST(StoryScript, EachSpeakerChangeNamesTheSpeakerTheLineWasWrittenFor) {
    for (int line = 0; line < kStoryLastLine; ++line) {
        const int next = getDialogueTutorialStorySpeaker(line + 1);
        EXPECT_EQ(getSpeakerChangeTutorialStory(line) == 1, next == 11) << "after line " << line;
    }
}

}  // namespace
