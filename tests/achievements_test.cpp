#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "front_end/room_names.h"
#include "headless_fixture.h"
#include "progress/achievement_checks.h"
#include "progress/banners/global_alarm_achievement.h"
#include "progress/banners/notification_requests.h"
#include "state/data_manager.h"
#include "text/achievement_texts.h"

namespace {

// The record in an empty main screen, so that banners can be raised and counted.
class AchievementTest : public ::testing::Test {
  protected:
    AchievementTest() : data(ensureDataManager()) {
        game.rt->registerRoom(kRoomMain, [](platform::Runtime&) {});
        game.rt->startRoom(kRoomMain);
    }
    // Lets every banner run out, so the next test starts on an empty stack.
    void clearBanners() { game.run(110); }
    const globalAlarmAchievement* newestBanner() const {
        if (data.alarmCount == 0) return nullptr;
        return dynamic_cast<const globalAlarmAchievement*>(
            data.alarmList[data.alarmCount - 1].get());
    }

    HeadlessGame game;
    dataManager& data;
};

using Setter = void (*)(dataManager&, int);

struct MeasureCase {
    int achievement;
    Setter set;
    std::array<int, 3> thresholds;
};

void firstCities(std::array<double, kCityCount>& values, int n, double value) {
    for (int c = 0; c < kCityCount; ++c) values[c] = c < n ? value : 0;
}

const MeasureCase kMeasures[] = {
    {0, [](dataManager& d, int v) { d.mainQuestNumber = v; }, {3, 6, 12}},
    {1, [](dataManager& d, int v) { d.subQuestCleared = v; }, {5, 10, 20}},
    {2, [](dataManager& d, int v) { d.skewerSelled = v; }, {25, 50, 100}},
    {3, [](dataManager& d, int v) { firstCities(d.reputation, v, 100); }, {3, 6, 9}},
    {4,
     [](dataManager& d, int v) {
         for (int c = 0; c < kCityCount; ++c) d.cityEnabled[c] = c < v ? 1 : 0;
     },
     {5, 7, 9}},
    {5, [](dataManager& d, int v) { d.foodPurchased = v; }, {100, 200, 400}},
    {7, [](dataManager& d, int v) { d.upgradeState[kUpgradeVehicle] = v; }, {2, 3, 4}},
    {8,
     [](dataManager& d, int v) {
         for (int slot = 1; slot < kUpgradeSlotCount; ++slot) {
             d.upgradeState[slot] = std::min(v, 4);
             v -= d.upgradeState[slot];
         }
     },
     {4, 8, 16}},
};

class AchievementThresholdTest : public AchievementTest,
                                 public ::testing::WithParamInterface<MeasureCase> {};

TEST_P(AchievementThresholdTest, EachLevelNeedsItsThresholdAndAnnouncesItself) {
    const MeasureCase& c = GetParam();
    EXPECT_EQ(getAchievementThreshold(c.achievement, 1), c.thresholds[0]);
    for (int level = 1; level <= 3; ++level) {
        const int threshold = c.thresholds[level - 1];
        c.set(data, threshold - 1);
        checkAchievementAccomplished(c.achievement);
        EXPECT_EQ(data.achievementState[c.achievement], level - 1) << level;
        EXPECT_EQ(data.alarmCount, 0);
        c.set(data, threshold);
        checkAchievementAccomplished(c.achievement);
        EXPECT_EQ(data.achievementState[c.achievement], level) << level;
        ASSERT_NE(newestBanner(), nullptr);
        EXPECT_EQ(newestBanner()->achievementNumber, c.achievement);
        EXPECT_EQ(newestBanner()->achievementLevel, level);
        clearBanners();
    }
    // Gold is the end.
    c.set(data, c.thresholds[2] * 2);
    checkAchievementAccomplished(c.achievement);
    EXPECT_EQ(data.achievementState[c.achievement], 3);
    EXPECT_EQ(data.alarmCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Measures, AchievementThresholdTest, ::testing::ValuesIn(kMeasures),
                         [](const auto& info) {
                             return "Achievement" + std::to_string(info.param.achievement);
                         });

TEST_F(AchievementTest, OneTestRaisesOneLevelEvenPastAHigherThreshold) {
    // 400 units bought in one purchase: bronze now, silver and gold with the next purchases.
    data.foodPurchased = 400;
    for (int expected = 1; expected <= 3; ++expected) {
        checkAchievementAccomplished(achievement::kFoodBought);
        EXPECT_EQ(data.achievementState[achievement::kFoodBought], expected);
    }
    EXPECT_EQ(data.alarmCount, 3);
}

TEST_F(AchievementTest, TheDevelopersPageGivesGoldAtOnceWithOneBanner) {
    checkAchievementAccomplished(achievement::kDeveloperPage);
    EXPECT_EQ(data.achievementState[9], 0);
    data.twitterAccessed = 1;
    checkAchievementAccomplished(achievement::kDeveloperPage);
    checkAchievementAccomplished(achievement::kDeveloperPage);
    EXPECT_EQ(data.achievementState[9], 3);
    EXPECT_EQ(data.alarmCount, 1);
    ASSERT_NE(newestBanner(), nullptr);
    EXPECT_EQ(newestBanner()->achievementLevel, 0);
}

// Achievement 6 is tested after every level earned, its own included.
TEST_F(AchievementTest, TrophiesCascadeAfterEveryLevel) {
    struct Case {
        std::array<int, 10> before;
        std::function<void(dataManager&)> trigger;
        int triggered;
        int trophiesAfter;
        int banners;
    };
    const Case cases[] = {
        // Six at bronze or better: the seventh level anywhere earns bronze of 6.
        {{1, 1, 1, 1, 1, 0, 0, 0, 0, 0}, [](dataManager& d) { d.foodPurchased = 100; }, 5, 1, 2},
        // The new level is only a bronze: no silver of 6 yet.
        {{2, 2, 2, 2, 2, 0, 0, 0, 0, 0}, [](dataManager& d) { d.foodPurchased = 100; }, 5, 1, 2},
        // All six at silver or better: silver follows through the bronze's own banner.
        {{2, 2, 2, 2, 2, 2, 0, 0, 0, 0}, [](dataManager& d) { d.skewerSelled = 100; }, 2, 2, 3},
        // The developer's page's gold counts at once: a sixth gold brings all three trophies.
        {{3, 3, 3, 3, 3, 0, 0, 0, 0, 0}, [](dataManager& d) { d.twitterAccessed = 1; }, 9, 3, 4},
    };
    for (const Case& c : cases) {
        data.achievementState = c.before;
        c.trigger(data);
        checkAchievementAccomplished(c.triggered);
        EXPECT_EQ(data.achievementState[achievement::kTrophies], c.trophiesAfter);
        EXPECT_EQ(data.alarmCount, c.banners);
        clearBanners();
        data.setNewGameValues();
    }
    EXPECT_EQ(checkAchievementTrophy(), 0);
}

TEST_F(AchievementTest, ALevelIsEarnedWhenTheStackIsFullButNotAnnounced) {
    // Six levels in one moment on an empty stack: five banners.
    data.achievementState = {1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
    for (int i = 0; i < 5; ++i) createAchievementAlarm(0, 1);
    ASSERT_EQ(data.alarmCount, 5);
    data.foodPurchased = 100;
    checkAchievementAccomplished(achievement::kFoodBought);
    EXPECT_EQ(data.achievementState[achievement::kFoodBought], 1);
    // The trophies are counted all the same: six at bronze earn bronze of 6, unannounced too.
    EXPECT_EQ(data.achievementState[achievement::kTrophies], 1);
    EXPECT_EQ(data.alarmCount, 5);
}

// A text that names a number names the threshold that is checked. Achievement 7 counts
// upgrades ("once" is level 2), not levels, so it names no level.
TEST(AchievementTextTest, EveryNumberInATextIsTheCheckedThreshold) {
    for (int language : {kLanguageEnglish, kLanguageKorean}) {
        for (int n = 0; n < 9; ++n) {
            if (n == achievement::kVehicle) continue;
            for (int level = 0; level < 3; ++level) {
                const std::string text = getAchievementString(language, n, level);
                const auto digit = text.find_first_of("0123456789");
                if (digit == std::string::npos) continue;  // "all"
                EXPECT_EQ(std::stoi(text.substr(digit)), getAchievementThreshold(n, level + 1))
                    << text;
            }
        }
    }
}

TEST_F(AchievementTest, UnknownNumbersDoNothing) {
    data.skewerSelled = 1000;
    for (int n : {-1, 10}) checkAchievementAccomplished(n);
    EXPECT_EQ(data.achievementState, (std::array<int, 10>{}));
    EXPECT_EQ(data.alarmCount, 0);
}

}  // namespace
