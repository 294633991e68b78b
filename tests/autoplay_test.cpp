#include <gtest/gtest.h>

#include "business_day/autoplay_player.h"
#include "counter_fixture.h"

namespace {

class AutoplayTest : public CounterTest {
  protected:
    void play(int frames) {
        for (int i = 0; i < frames; ++i) game.frame(player().nextInput());
    }
    autoplayPlayer& player() {
        if (!player_) player_ = &game.rt->create<autoplayPlayer>();
        return *player_;
    }
    autoplayPlayer* player_ = nullptr;
};

TEST_F(AutoplayTest, ServesTheOrdersAndThrowsAWrongStickAway) {
    data->upgradeState[kUpgradeGrill] = 2;
    tapBoxes({3, 3, 3, 3});
    const platform::Handle<objInGameSkewer> wrong(onBoard());
    ASSERT_TRUE(wrong.exists());
    addOrder({0, 1, 2, 0}, 1);
    addOrder({2, 2, 1, 0}, 3);
    const int money = data->currency;
    play(900);
    EXPECT_FALSE(wrong.exists());
    EXPECT_EQ(list().cntList, 0);
    EXPECT_EQ(stats().completedOrderCount, 2);
    EXPECT_EQ(stats().successfulOrderCount, 2);
    EXPECT_GT(data->currency, money + 64);
    EXPECT_EQ(data->foodSupply, (std::array<int, kFoodKindCount>{5, 6, 5, 4, 0, 0, 0, 0, 0}));
}

}  // namespace

namespace {

// The record's invariants, which no frame of play may break.
void expectRecordSound(const dataManager& data, std::uint64_t frame) {
    for (double r : data.reputation) {
        EXPECT_GE(r, 0) << frame;
        EXPECT_LE(r, 100) << frame;
    }
    for (int slot = 0; slot < kUpgradeSlotCount; ++slot) {
        EXPECT_GE(data.upgradeState[slot], 0) << frame;
        EXPECT_LE(data.upgradeState[slot], data.upgradeState[kUpgradeVehicle]) << frame;
    }
    EXPECT_LE(data.upgradeState[kUpgradeVehicle], 4) << frame;
    EXPECT_LE(data.alarmCount, kMaxAlarms) << frame;
    for (int stock : data.foodSupply) EXPECT_GE(stock, 0) << frame;
}

struct AutoplayRequest {
    AutoplayRequest() { setAutoplayRequested(true); }
    ~AutoplayRequest() { setAutoplayRequested(false); }
};

TEST(AutoplayDayTest, AWholeDaySellsSkewersAndKeepsTheRecordSound) {
    HeadlessGame game(3);
    dataManager& data = ensureDataManager();
    data.upgradeState = {4, 0, 2, 4, 0};
    data.position = 0;
    data.foodSupply = {30, 30, 30, 30, 0, 0, 0, 0, 0};
    data.cityEnabled = {1, 1, 1, 1, 0, 0, 0, 0, 0};
    // Quest persons come while a sub-quest slot is free; the player accepts their offers.
    data.mainQuestNumber = 3;
    data.subQuestNumber = {-1, -1};
    const int money = data.currency;
    AutoplayRequest autoplay;
    game.rt->startRoom("roomInGame");
    const sysInGame* day = game.rt->find<sysInGame>();
    ASSERT_NE(game.rt->find<autoplayPlayer>(), nullptr);
    while (!day->childPhoneManager->isFinished && game.rt->frameNumber() < 12000) {
        platform::FrameInput input;
        game.rt->find<autoplayPlayer>()->appendInput(input);
        game.frame(input);
        expectRecordSound(data, game.rt->frameNumber());
        if (::testing::Test::HasFailure()) break;
    }
    const sysInGameStatisticsManager& stats = *day->childStatisticsManager;
    EXPECT_EQ(day->childPhoneManager->isFinished, 1);
    // Nearly every order is served, nearly all at the best point and quickly. The two quest
    // persons whose offers were accepted count as received orders too; an order can still be
    // lost when the stock it was chosen from runs out before its turn.
    EXPECT_GE(stats.completedOrderCount, 5);
    EXPECT_GE(stats.completedOrderCount, (stats.receivedOrderCount - 2) * 3 / 4);
    EXPECT_GE(stats.successfulOrderCount, stats.completedOrderCount * 3 / 4);
    EXPECT_GT(data.reputation[0], 0);
    EXPECT_GE(data.subQuestNumber[0], 0);
    EXPECT_GE(data.subQuestNumber[1], 0);
    EXPECT_EQ(data.skewerSelled, stats.completedOrderCount);
    EXPECT_EQ(data.currency - money, stats.dailyProfits);
    EXPECT_GE(stats.dailyProfits, 32 * stats.completedOrderCount);
}

}  // namespace
