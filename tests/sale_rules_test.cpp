/*
 * Checks the rules that turn a served skewer into money, reputation and a success mark, and the
 * table of routes between cities. The sale tests share a fixture: city, stock and upgrade levels
 * are written into the data manager first, while grill gauge and waiting time are passed in the
 * call. The route test needs no game state and compares the table with its own list of roads.
 */
#include "business_day/sale_rules.h"

#include <gtest/gtest.h>

#include <array>

#include "headless_fixture.h"
#include "state/data_manager.h"
#include "world_map/route_table.h"

namespace {

using Foods = std::array<int, 4>;
using Stock = std::array<int, kFoodKindCount>;

constexpr Stock kFourKinds{1, 1, 1, 1, 0, 0, 0, 0, 0};
constexpr Stock kNineKinds{1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr Stock kNoStock{};

class SaleRulesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        data = &ensureDataManager();
        data->upgradeState = {1, 0, 0, 0, 0};
    }
    HeadlessGame game;
    dataManager* data = nullptr;
};

TEST_F(SaleRulesTest, PriceTable) {
    struct Case {
        const char* what;
        int city;
        Foods foods;
        Stock stock;
        double gauge, waited;
        int price;
    };
    // With the counter at level 0 the patience levels are 640, 1280 and 1920 frames.
    const Case cases[] = {
        {"four kinds, best grill, quick", 0, {0, 1, 2, 3}, kFourKinds, 11, 0, 46},
        {"two pairs: 11.52 rounds down", 0, {0, 0, 1, 1}, kFourKinds, 11, 0, 44},
        {"one kind only", 0, {0, 0, 0, 0}, kNineKinds, 11, 0, 32},
        {"nothing left in stock", 0, {0, 1, 2, 3}, kNoStock, 11, 0, 32},
        {"the highest price", 6, {0, 2, 4, 5}, kNineKinds, 11, 0, 64},
        {"an exact half rounds up", 0, {1, 1, 1, 0}, kFourKinds, 9, 700, 37},
        {"served late: wait factor 0.8", 0, {0, 1, 2, 3}, kFourKinds, 11, 1500, 42},
        {"undercooked: grill factor 0.8", 0, {0, 1, 2, 3}, kFourKinds, 7, 700, 40},
    };
    // Stock counts as well as the order: foods 0, 1, 2, 3 bring 46 with four kinds in stock but 32
    // with none, so both fields must be set before the call.
    for (const Case& c : cases) {
        data->position = c.city;
        data->foodSupply = c.stock;
        EXPECT_EQ(getSkewerPaid(c.foods, c.gauge, c.waited), c.price) << c.what;
    }
}

TEST_F(SaleRulesTest, ReputationTable) {
    struct Case {
        const char* what;
        int reputationLevel;
        double before, gauge, waited, after;
    };
    const Case cases[] = {
        {"best grill, quick, level 2", 2, 0, 11, 0, 1.8},
        {"best grill, quick, level 0", 0, 10, 11, 0, 10.6},
        {"good grill, before W2", 0, 10, 12.5, 700, 10.2},
        {"served after W2 adds nothing", 4, 10, 11, 1300, 10},
        {"burnt adds nothing", 4, 10, 15, 0, 10},
        {"a customer gave up", 4, 10, 0, -1, 9.5},
        {"giving up stops at 0", 0, 0.3, 0, -1, 0},
    };
    // The call changes the stored value in place, so each row sets it anew. A best, quick sale
    // adds 0.6 at level 0 and 1.8 at level 2; a wait of -1 stands for a customer who left and
    // takes off 0.5.
    for (const Case& c : cases) {
        data->position = 4;
        data->upgradeState[kUpgradeReputation] = c.reputationLevel;
        data->reputation[4] = c.before;
        getReputationIncreasement(c.gauge, c.waited);
        EXPECT_NEAR(data->reputation[4], c.after, 1e-9) << c.what;
    }
    // 99.5 + 1.8 stops at exactly 100.
    data->reputation[4] = 99.5;
    // The table's last row left this level at 0, so it is set again.
    data->upgradeState[kUpgradeReputation] = 2;
    getReputationIncreasement(11, 0);
    EXPECT_EQ(data->reputation[4], 100);
}

// Grill and speed offset each other: a wait of 1000, past W1 (640), still succeeds at gauge 11 but
// not at 9.5, which needs a quick serving.
TEST_F(SaleRulesTest, SuccessNeedsTwoPoints) {
    struct Case {
        double gauge, waited;
        int success;
    };
    // Best grill served between W2 (1280) and W3 (1920) has waited too long to count.
    for (const Case& c : {Case{11, 0, 1}, Case{11, 1000, 1}, Case{9.5, 0, 1}, Case{9.5, 1000, 0},
                          Case{8.5, 0, 0}, Case{15, 0, 0}, Case{11, 1280, 0}, Case{11, 1919, 0}}) {
        EXPECT_EQ(getInGameStatisticsOrder(c.gauge, c.waited), c.success)
            << "gauge " << c.gauge << " waited " << c.waited;
    }
}

TEST_F(SaleRulesTest, TheCounterUpgradeMovesThePatienceLevels) {
    data->position = 0;
    data->foodSupply = kFourKinds;
    // At level 0 a wait of 1279 would already be past W1 (640).
    data->upgradeState[kUpgradeCounter] = 4;
    // W1 is 1280 at level 4: still the quick price at 1279.
    EXPECT_EQ(getSkewerPaid({0, 1, 2, 3}, 11, 1279), 46);
    EXPECT_EQ(getSkewerPaid({0, 1, 2, 3}, 11, 1280), 44);
}

TEST(RouteTableTest, DaysFollowTheRoadsBothWays) {
    constexpr std::array<std::array<int, 2>, 11> kRoads{
        {{0, 2}, {0, 4}, {0, 5}, {1, 3}, {1, 6}, {1, 7}, {2, 3}, {3, 5}, {4, 7}, {5, 7}, {7, 8}}};
    auto isRoad = [&](int a, int b) {
        for (const auto& r : kRoads)
            if ((r[0] == a && r[1] == b) || (r[0] == b && r[1] == a)) return true;
        return false;
    };
    for (int a = 0; a < kCityCount; ++a) {
        for (int b = 0; b < kCityCount; ++b) {
            // A route holds its stops in slots 0 to `days` and -1 in the rest of its five slots.
            // From a city to itself `days` is 0, so slot 0 is both start and end.
            const CityRoute& route = kRouteTable[a][b];
            const int days = getArrivalTime(a, b);
            EXPECT_EQ(days, getArrivalTime(b, a));
            EXPECT_EQ(route[0], a);
            EXPECT_EQ(route[days], b) << a << " to " << b;
            for (int i = 0; i < days; ++i) EXPECT_TRUE(isRoad(route[i], route[i + 1]));
            for (int i = days + 1; i < 5; ++i) EXPECT_EQ(route[i], -1);
        }
    }
    // One such way is 0-2-3-1-6, four roads. City 9 does not exist, hence the -1 below.
    EXPECT_EQ(getArrivalTime(0, 6), 4);
    EXPECT_EQ(getArrivalTime(8, 2), 4);
    EXPECT_EQ(getArrivalTime(3, 3), 0);
    EXPECT_EQ(getArrivalTime(0, 9), -1);
}

}  // namespace
