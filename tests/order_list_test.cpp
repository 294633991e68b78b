/*
 * Checks the row of order cards during a business day and the choice of foods for an order.
 * Customers are put at their places with cards by waitingCustomersWithCards, and orders are then
 * served or cancelled through the list manager. A request updates the list, the customer, the
 * balloon and the spawner's queue count at once, while the cards slide to their new places over
 * the following frames. The food tests need no scene: they set stock and licences in the record
 * and call getUnlockedSkewerFood directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "business_day/customers/customer_rules.h"
#include "business_day/customers/obj_in_game_balloon.h"
#include "business_day/get_unlocked_skewer_food.h"
#include "business_day/gui_in_game_list.h"
#include "business_day_scene.h"
#include "case_names.h"

namespace {

using platform::Handle;

// Cards for customers standing at places 0 to n - 1, slid down into the row.
std::vector<objInGamePerson*> waitingCustomersWithCards(BusinessDayScene& s, int n) {
    // Each customer is linked by hand in both directions, cntCustomer in the person and the slot
    // in the spawner, and counted in curCustomerQueue, which serving and cancelling lower again.
    // The 20 frames at the end let every card come to rest.
    std::vector<objInGamePerson*> people;
    for (int i = 0; i < n; ++i) {
        objInGamePerson& p = s.customer(0);
        p.customerState = "WAITING";
        p.cntCustomer = i;
        s.spawner->customer[i] = &p;
        ++s.spawner->curCustomerQueue;
        s.list->createOrderCard(p);
        people.push_back(&p);
    }
    s.game.run(20);
    return people;
}

TEST(OrderList, CardsSlideDownIntoTheirPlacesAlongTheTop) {
    BusinessDayScene s([](dataManager& d) { d.upgradeState[kUpgradeCounter] = 4; });
    s.quietStreet();
    const auto people = waitingCustomersWithCards(s, 5);
    ASSERT_EQ(s.list->cntList, 5);
    // The places are 19 apart starting at 4, so card 3 stands at 4 + 3 * 19 = 61.
    constexpr std::array<double, 5> kX{4, 23, 42, 61, 80};
    for (int i = 0; i < 5; ++i) {
        const guiInGameList* card = s.list->childList[i].get();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->x, kX[i]);
        EXPECT_EQ(card->y, 8);
        EXPECT_EQ(card->targetCustomer.get(), people[i]);
        EXPECT_EQ(card->childOutline->x, kX[i]);
    }
    EXPECT_EQ(s.list->createOrderCard(*people[0]), nullptr) << "five cards fill the row";
}

TEST(OrderList, ServingTheSecondOfFourSlidesTheOthersLeftAndSnapsAfterTenFrames) {
    BusinessDayScene s([](dataManager& d) { d.upgradeState[kUpgradeCounter] = 4; });
    s.quietStreet();
    const auto people = waitingCustomersWithCards(s, 4);
    // Handles are taken before the sale because childList closes up during it, and because a
    // handle turns false once its card is removed, which the last check relies on.
    Handle<guiInGameList> served = s.list->childList[1];
    Handle<guiInGameList> third = s.list->childList[2];
    Handle<guiInGameList> fourth = s.list->childList[3];

    ASSERT_TRUE(s.list->requestServed(1));
    EXPECT_EQ(s.list->cntList, 3);
    EXPECT_EQ(served->listState, "FINISHING");
    EXPECT_EQ(s.list->childList[1].get(), third.get());
    EXPECT_EQ(s.list->childList[2].get(), fourth.get());
    EXPECT_FALSE(s.list->childList[3]);
    EXPECT_EQ(third->cntList, 1);
    EXPECT_EQ(fourth->cntList, 2);
    EXPECT_EQ(people[1]->customerState, "FINISHING");
    EXPECT_EQ(people[1]->childBalloon->picture(), BalloonPicture::Heart);
    EXPECT_EQ(people[1]->childBalloon->inInterruption, 1);
    EXPECT_EQ(s.spawner->curCustomerQueue, 3);

    // A card has 19 to go at 2 a frame. After nine frames the third has gone from 42 to 24; a full
    // tenth step would overshoot to 22, so it snaps to 23 and waits again.
    for (int frame = 1; frame <= 9; ++frame) {
        s.game.run(1);
        EXPECT_EQ(third->x, 42 - 2 * frame);
        EXPECT_EQ(fourth->x, 61 - 2 * frame);
        EXPECT_EQ(third->listState, "MOVING");
    }
    s.game.run(1);
    EXPECT_EQ(third->x, 23);
    EXPECT_EQ(fourth->x, 42);
    EXPECT_EQ(third->listState, "WAITING");
    EXPECT_EQ(fourth->listState, "WAITING");

    s.game.run(10);
    EXPECT_FALSE(served) << "a served card leaves upward and is removed at y -32";
}

// Sells the order of one customer from inside a frame's updates, as a skewer let go over the
// packing box would.
class SaleInFrame : public platform::Instance {
  public:
    // The card's place is read at the moment of the sale, since a cancel earlier in the same frame
    // may have moved it. Resetting the customer makes the sale happen once; with no customer set
    // the step does nothing, so the instance can idle while the scene is set up.
    void step() override {
        if (customer && customer->targetList) list->requestServed(customer->targetList->cntList);
        customer.reset();
    }
    guiInGameListManager* list = nullptr;
    Handle<objInGamePerson> customer;
};

// The parameter tells whether the sale takes its turn before the customers.
class SameFrameRequests : public ::testing::TestWithParam<bool> {};

TEST_P(SameFrameRequests, ServedAndCancelledInOneFrameAreBothCarriedOut) {
    const bool saleFirst = GetParam();
    BusinessDayScene s([](dataManager& d) { d.upgradeState[kUpgradeCounter] = 4; });
    s.quietStreet();
    // Updates run in creation order: the sale comes before or after the customers' own turns.
    SaleInFrame* early = saleFirst ? &s.game.rt->create<SaleInFrame>() : nullptr;
    const auto people = waitingCustomersWithCards(s, 3);
    SaleInFrame& sale = early ? *early : s.game.rt->create<SaleInFrame>();
    objInGamePerson& servedOne = *people[0];
    objInGamePerson& impatient = *people[1];
    Handle<guiInGameList> last = s.list->childList[2];

    sale.list = s.list;
    sale.customer = &servedOne;
    // One short of the limit, so that this customer's patience runs out in the same frame as the
    // sale.
    impatient.waitingTime = getWaitingTime(3) - 1;
    s.game.run(1);

    EXPECT_EQ(servedOne.childBalloon->picture(), BalloonPicture::Heart);
    EXPECT_EQ(impatient.childBalloon->picture(), BalloonPicture::Annoying);
    EXPECT_EQ(impatient.customerState, "FINISHING");
    EXPECT_EQ(servedOne.customerState, "FINISHING");
    // Both orders must end alike. Sale first: place 0 empties, the impatient customer's card moves
    // to 0 and the last to 1, then the cancel at 0 brings the last to 0. Cancel first: place 1
    // empties, the last card moves to 1, and the sale at 0 brings it to 0.
    EXPECT_EQ(s.list->cntList, 1);
    EXPECT_EQ(s.list->childList[0].get(), last.get());
    EXPECT_FALSE(s.list->childList[1]);
    EXPECT_EQ(last->cntList, 0);
    EXPECT_EQ(s.spawner->curCustomerQueue, 1);
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, SameFrameRequests, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "SaleFirst" : "CancelFirst");
});

TEST(OrderList, RequestForAnEmptyPlaceDoesNothing) {
    BusinessDayScene s;
    s.quietStreet();
    waitingCustomersWithCards(s, 1);
    // Only place 0 is taken. Place 1 is the first one past the end and 3 lies further out; both
    // requests return false and leave the count alone.
    EXPECT_FALSE(s.list->requestServed(3));
    EXPECT_FALSE(s.list->requestCancel(1));
    EXPECT_EQ(s.list->cntList, 1);
}

// Both arrays are indexed by food kind: licensed[k] says whether kind k may be ordered at all,
// supply[k] how many there are.
struct FoodCase {
    const char* what;
    std::array<int, kFoodKindCount> supply;
    std::array<int, kCityCount> licensed;
};

class FoodChoice : public ::testing::TestWithParam<FoodCase> {};

TEST_P(FoodChoice, OrdersOnlyLicensedFoodsWithinTheStock) {
    const FoodCase c = GetParam();
    HeadlessGame game(11);
    dataManager& data = ensureDataManager();
    data.foodSupply = c.supply;
    data.cityEnabled = c.licensed;
    std::array<int, kFoodKindCount> seen{};
    // The stock is set once and every order is held against the full amount, so choosing foods
    // must not take them from the record.
    for (int order = 0; order < 300; ++order) {
        const std::array<int, 4> food = getUnlockedSkewerFood();
        std::array<int, kFoodKindCount> used{};
        bool ended = false;
        for (int kind : food) {
            if (kind < 0) {
                ended = true;
                continue;
            }
            ASSERT_FALSE(ended) << "nothing follows an empty position";
            ASSERT_LT(kind, kFoodKindCount);
            ASSERT_EQ(c.licensed[kind], 1) << c.what;
            ++used[kind];
            ++seen[kind];
        }
        // Only licensed stock counts. With two of kind 0, one of kind 3 and five of the unlicensed
        // kind 8, units is 3 and each order has exactly one empty position.
        int units = 0;
        for (int kind = 0; kind < kFoodKindCount; ++kind) {
            ASSERT_LE(used[kind], c.supply[kind]) << c.what;
            if (c.licensed[kind]) units += c.supply[kind];
        }
        // Positions stay empty only when the licensed stock has run out.
        EXPECT_EQ(std::count(food.begin(), food.end(), -1), std::max(0, 4 - units));
    }
    // Over 300 orders every licensed kind in stock must turn up; the fixed seed above keeps this
    // from varying between runs.
    for (int kind = 0; kind < kFoodKindCount; ++kind) {
        if (c.licensed[kind] && c.supply[kind] > 0) {
            EXPECT_GT(seen[kind], 0) << kind;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stocks, FoodChoice,
    ::testing::Values(
        FoodCase{"new game", {8, 8, 8, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0, 0, 0, 0}},
        FoodCase{"unlicensed stock", {0, 0, 8, 8, 0, 0, 0, 8, 0}, {1, 1, 1, 0, 0, 0, 0, 1, 0}},
        FoodCase{
            "two meat and a mushroom", {2, 0, 0, 1, 0, 0, 0, 0, 5}, {1, 1, 1, 1, 0, 0, 0, 0, 0}}),
    [](const auto& info) { return caseName(std::string_view(info.param.what)); });

TEST(OrderList, OneMeatLeftGivesMeatAndThreeEmptyPositions) {
    HeadlessGame game;
    dataManager& data = ensureDataManager();
    // The four of kind 8 are unlicensed and must not fill the positions that the single unit of
    // kind 0 leaves empty.
    data.foodSupply = {1, 0, 0, 0, 0, 0, 0, 0, 4};
    data.cityEnabled = {1, 1, 1, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(getUnlockedSkewerFood(), (std::array<int, 4>{0, -1, -1, -1}));
}

}  // namespace
