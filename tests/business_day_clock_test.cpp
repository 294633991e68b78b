/*
 * Steps a business day frame by frame without a screen to check how long it lasts, what holds its
 * clock and what ends it. The fixture starts the in-game room and reaches the phone, statistics
 * and counter screen through the day controller. Tests write the hour, the stock or an open phone
 * straight into these objects and read the effect after an exact number of frames, so they depend
 * on the clock step and the fade lengths.
 */
#include <gtest/gtest.h>

#include <limits>

#include "business_day/counter/gui_in_game_manager.h"
#include "business_day/phone/gui_in_game_phone.h"
#include "business_day/phone/sys_in_game_phone_manager.h"
#include "business_day/sys_in_game.h"
#include "business_day/sys_in_game_statistics_manager.h"
#include "headless_fixture.h"
#include "progress/quests/gui_in_game_pop_up_quest.h"
#include "state/data_manager.h"
#include "tutorials/first_day/tutorial_in_game_lessons.h"

namespace {

class BusinessDayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        data = &ensureDataManager();
        game.rt->startRoom("roomInGame");
        day = game.rt->find<sysInGame>();
        // A fatal failure here makes gtest skip the test body, so the tests can use day without
        // checking it.
        ASSERT_NE(day, nullptr);
    }
    sysInGamePhoneManager& phone() { return *day->childPhoneManager; }
    sysInGameStatisticsManager& stats() { return *day->childStatisticsManager; }
    guiInGameManager& gui() { return *day->childGUIManager; }

    HeadlessGame game;
    dataManager* data = nullptr;
    sysInGame* day = nullptr;
};

TEST_F(BusinessDayTest, OpensAt0810WithAFadeFromBlackAndMusic) {
    EXPECT_EQ(day->hour, 8);
    EXPECT_EQ(day->minute, 10);
    EXPECT_TRUE(game.host->audio().isPlaying("bgmInGame"));
    EXPECT_EQ(gui().alphaBlackSwitch, 100);
    // The fade is bracketed on both sides: still above 0 after 19 frames and exactly 0 after the
    // 20th.
    game.run(19);
    EXPECT_GT(gui().alphaBlackSwitch, 0);
    game.run(1);
    EXPECT_EQ(gui().alphaBlackSwitch, 0);
}

// From 8:10 to 22:00 are 830 minutes, or 83 steps of ten minutes; at 45 frames a step that makes
// 83 * 45 = 3735 frames. One frame earlier the clock still shows 21:50.
TEST_F(BusinessDayTest, TheClockReaches2200After3735Frames) {
    data->subQuestNumber[1] = 4;  // no quest offer, which would hold the clock until answered
    game.run(3734);
    EXPECT_EQ(std::make_pair(day->hour, day->minute), std::make_pair(21, 50));
    game.run(1);
    EXPECT_EQ(std::make_pair(day->hour, day->minute), std::make_pair(22, 0));
}

TEST_F(BusinessDayTest, ThePhoneAndTheQuestOfferStopTheClock) {
    phone().enabled = 1;
    game.run(100);
    EXPECT_EQ(day->steps, 0);
    phone().enabled = 0;
    day->childPopUpQuest->enabled = 1;
    game.run(100);
    EXPECT_EQ(day->steps, 0);
    day->childPopUpQuest->enabled = 0;
    // The step from 8:10 to 8:20 needs its full 45 frames, because none of the 200 held frames
    // counted towards it.
    game.run(45);
    EXPECT_EQ(day->minute, 20);
}

TEST_F(BusinessDayTest, TheOpeningLessonHoldsEverythingIncludingTheSpaceKey) {
    data->devKeysEnabled = true;
    auto& lesson = game.rt->create<tutorialInGameBegin>();
    game.frame(HeadlessGame::key(platform::Key::Space));
    game.run(50);
    EXPECT_EQ(day->hour, 8);
    EXPECT_EQ(day->steps, 0);
    lesson.destroy();
    game.run(45);
    EXPECT_EQ(day->minute, 20);
}

TEST_F(BusinessDayTest, At2200TheReportWaitsForTheLastPerson) {
    day->hour = 22;
    day->minute = 0;
    stats().personExist = 1;
    game.run(5);
    EXPECT_EQ(phone().isFinished, 0);
    stats().personExist = 0;
    game.host->audio().clearHistory();
    game.run(1);
    EXPECT_EQ(phone().isFinished, 1);
    EXPECT_EQ(phone().menuState, 2);
    EXPECT_EQ(phone().childPhone->inAnimation, 1);
    EXPECT_EQ(game.host->audio().history(), std::vector<std::string>{"sfxTab"});
    // The sound is not repeated on the following frames.
    game.run(3);
    EXPECT_EQ(game.host->audio().history().size(), 1u);
}

TEST_F(BusinessDayTest, OutOfFoodClosesAtOnce) {
    data->foodSupply = {1, 1, 1, 0, 0, 0, 0, 0, 0};
    game.run(1);
    EXPECT_EQ(phone().isFinished, 1);
    EXPECT_EQ(phone().menuState, 2);
    EXPECT_EQ(day->hour, 8);
}

// A stick takes four foods, so fewer than four usable units end the day. The second case holds 3 +
// 8 = 11 units, but the eight locked ones do not count and it closes.
TEST(BusinessDayFoodTest, OnlyUsableFoodKeepsTheDayOpen) {
    struct Case {
        const char* what;
        std::array<int, 9> food;
        int closes;
    };
    // Cities 0 to 2 are licensed; Hernovah's food (kind 4) cannot go on a stick.
    const Case cases[] = {
        {"four licensed units", {2, 1, 1, 0, 0, 0, 0, 0, 0}, 0},
        {"three licensed, eight locked", {1, 1, 1, 0, 8, 0, 0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        HeadlessGame game;
        dataManager& data = ensureDataManager();
        data.foodSupply = c.food;
        game.rt->startRoom("roomInGame");
        game.run(1);
        EXPECT_EQ(game.rt->find<sysInGamePhoneManager>()->isFinished, c.closes) << c.what;
    }
}

// The day has to wake the frozen lesson and then wait while it exists; the report comes in the
// frame after the lesson is destroyed.
TEST_F(BusinessDayTest, OnTheFirstDayTheClosingLessonIsWokenFirst) {
    auto& lesson = game.rt->create<tutorialInGameEnd>();
    lesson.freeze();
    day->hour = 22;
    day->minute = 0;
    game.run(2);
    EXPECT_FALSE(lesson.frozen());
    EXPECT_EQ(phone().isFinished, 0);
    lesson.destroy();
    game.run(1);
    EXPECT_EQ(phone().isFinished, 1);
}

TEST_F(BusinessDayTest, SpaceKeyJumpsTo2200OnlyWithDevelopmentKeys) {
    game.frame(HeadlessGame::key(platform::Key::Space));
    EXPECT_EQ(day->hour, 8);
    data->devKeysEnabled = true;
    game.frame(HeadlessGame::key(platform::Key::Space));
    EXPECT_EQ(std::make_pair(day->hour, day->minute), std::make_pair(22, 0));
}

TEST_F(BusinessDayTest, ClosingFadesToBlackAdvancesTheDateAndShiftsTheForecast) {
    data->day = 7;
    data->month = 12;
    data->year = 2;
    const auto before = data->weather;
    // The opening fade is run out first, so that the 20 frames counted below belong to the closing
    // fade alone.
    game.run(20);
    gui().isFinished = 1;
    game.run(19);
    EXPECT_EQ(game.rt->roomName(), "roomInGame");
    game.run(1);
    EXPECT_EQ(std::make_tuple(data->year, data->month, data->day), std::make_tuple(3, 1, 1));
    // Each day takes over the forecast of the day after it, so index 0 gets what index 1 held. The
    // entry that moves in at the end is not compared.
    for (int city = 0; city < 9; ++city)
        for (int d = 0; d < 4; ++d) EXPECT_EQ(data->weather[city][d], before[city][d + 1]);
    EXPECT_EQ(game.rt->roomName(), "roomMain");
    EXPECT_FALSE(game.host->audio().isPlaying("bgmInGame"));
}

TEST(CalendarTest, DateAdvanceTable) {
    struct Case {
        int year, month, day, nextYear, nextMonth, nextDay;
    };
    constexpr int kLastYear = std::numeric_limits<int>::max();
    // A month has 7 days and a year 12 months: 2/12/7 rolls over to 3/1/1, while 0/3/6 only moves
    // to 0/3/7. At the largest int the year stays, as adding one would overflow, but month and day
    // still return to 1.
    for (const Case& c : {Case{2, 12, 7, 3, 1, 1}, Case{0, 3, 7, 0, 4, 1}, Case{0, 3, 6, 0, 3, 7},
                          Case{5, 1, 1, 5, 1, 2}, Case{kLastYear, 12, 7, kLastYear, 1, 1}}) {
        int y = c.year, m = c.month, d = c.day;
        advanceDate(y, m, d);
        EXPECT_EQ(std::make_tuple(y, m, d), std::make_tuple(c.nextYear, c.nextMonth, c.nextDay))
            << c.year << "/" << c.month << "/" << c.day;
    }
}

TEST_F(BusinessDayTest, DevelopmentKeysInTheBusinessDay) {
    data->devKeysEnabled = true;
    // There are more presses than levels: the fifth Right must leave level 4 alone, and Down must
    // not take a level below 0.
    for (int i = 0; i < 5; ++i) game.frame(HeadlessGame::key(platform::Key::Right));
    EXPECT_EQ(data->upgradeState[2], 4);
    for (int i = 0; i < 6; ++i) game.frame(HeadlessGame::key(platform::Key::Down));
    EXPECT_EQ(data->upgradeState[3], 0);
    game.frame(HeadlessGame::key(platform::Key::Digit3));
    EXPECT_EQ(data->cityEnabled[3], 1);
    const auto licences = data->cityEnabled;
    // Cities are numbered 0 to 8, so 9 names none and must change no licence.
    game.frame(HeadlessGame::key(platform::Key::Digit9));
    EXPECT_EQ(data->cityEnabled, licences);
}

TEST_F(BusinessDayTest, DevelopmentKeysAreOffByDefault) {
    game.frame(HeadlessGame::key(platform::Key::Right));
    game.frame(HeadlessGame::key(platform::Key::Digit5));
    EXPECT_EQ(data->upgradeState[2], 0);
    EXPECT_EQ(data->cityEnabled[5], 0);
}

}  // namespace
