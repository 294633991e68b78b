/*
 * Steps a headless business-day scene frame by frame and checks how people in the street behave:
 * arrival, queueing, patience, lost reputation, quest offers and spawn timing. Most tests build a
 * BusinessDayScene, shape the saved data through its constructor callback or directly, put people
 * in with customer(), and advance with run or runUntil. State is then read from the person, the
 * spawner's queue, the order list, the statistics and the audio history, which have to agree with
 * one another. Frame counts are exact, so the order of stepping and checking is part of each test.
 * The parameterised suites keep their numbers in small case structs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "business_day/customers/customer_rules.h"
#include "business_day/customers/obj_in_game_balloon.h"
#include "business_day/gui_in_game_list.h"
#include "business_day_scene.h"
#include "case_names.h"

namespace {

using platform::Handle;

// Searches the whole history since it was last cleared, so an earlier sound counts too. A test
// that needs the sound of one particular frame clears the history just before that frame.
bool played(BusinessDayScene& s, const std::string& sound) {
    const auto& h = s.game.host->audio().history();
    return std::find(h.begin(), h.end(), sound) != h.end();
}

// A person without a balloon object counts as None, so callers can compare pictures without a null
// check first.
BalloonPicture balloonOf(const objInGamePerson& p) {
    return p.childBalloon ? p.childBalloon->picture() : BalloonPicture::None;
}

// Lets a new customer walk in and order at the counter.
objInGamePerson& orderedCustomer(BusinessDayScene& s, int direction = 0) {
    // The result of runUntil is not checked here. A customer who never reaches WAITING shows up in
    // the caller's own expectations.
    objInGamePerson& p = s.customer(direction);
    s.runUntil([&] { return p.customerState == "WAITING"; });
    return p;
}

// One side of the street. The walk covers one pixel per frame: from -54 to the counter place at
// -30 is 24 pixels, hence 24 frames; from -42 it is 12.
struct ArrivalCase {
    int direction;
    double stopOffset;  // from W/2, for queue place 0
    int walkFrames;
};

class CustomerArrival : public ::testing::TestWithParam<ArrivalCase> {};

TEST_P(CustomerArrival, StopsFindsTheTruckThenWalksUpAndOrders) {
    const ArrivalCase c = GetParam();
    BusinessDayScene s;
    s.quietStreet();
    objInGamePerson& p = s.customer(c.direction);
    // runUntil gives the number of frames it took, so a result above 0 means the state was really
    // reached and the checks below look at its first frame.
    ASSERT_GT(s.runUntil([&] { return p.customerState == "ORDERING"; }), 0);

    EXPECT_EQ(p.x, s.width() / 2 + c.stopOffset);
    // The place in the queue is claimed as soon as the customer stops, before the walk to the
    // counter: the spawner's slot and count already include this person.
    EXPECT_EQ(p.cntCustomer, 0);
    EXPECT_EQ(s.spawner->customer[0].get(), &p);
    EXPECT_EQ(s.spawner->curCustomerQueue, 1);
    EXPECT_EQ(balloonOf(p), BalloonPicture::Find);
    EXPECT_TRUE(played(s, "sfxCustomerFind"));

    const double stopX = p.x;
    // The find balloon holds the customer still for 24 frames. After 23 it is still up, and the
    // next frame takes it down.
    s.game.run(23);
    EXPECT_EQ(p.x, stopX);
    EXPECT_EQ(p.childBalloon->inInterruption, 1);
    s.game.run(1);
    EXPECT_EQ(balloonOf(p), BalloonPicture::None);
    EXPECT_EQ(p.childBalloon->inInterruption, 0);

    // Stops one frame short of arrival to prove that no order exists before the customer stands at
    // the counter.
    s.game.run(c.walkFrames - 1);
    EXPECT_EQ(p.customerState, "ORDERING");
    EXPECT_EQ(s.list->cntList, 0);
    s.game.run(1);
    EXPECT_EQ(p.customerState, "WAITING");
    // Both directions end on the same spot, whichever side the customer came from.
    EXPECT_EQ(p.x, s.width() / 2 - 30);
    EXPECT_EQ(p.y, s.height() - 108);
    EXPECT_EQ(balloonOf(p), BalloonPicture::Green);
    EXPECT_TRUE(played(s, "sfxOrdering"));
    EXPECT_EQ(s.list->cntList, 1);
    // Customer and order card point at each other. The assertion guards the dereference in the
    // next check.
    ASSERT_TRUE(p.targetList);
    EXPECT_EQ(p.targetList->targetCustomer.get(), &p);
    EXPECT_EQ(s.stats->receivedOrderCount, 1);
}

INSTANTIATE_TEST_SUITE_P(BothSides, CustomerArrival,
                         ::testing::Values(ArrivalCase{0, -54, 24}, ArrivalCase{1, -42, 12}),
                         [](const auto& info) {
                             return caseName("direction", info.param.direction);
                         });

// With one place at the counter, a second customer must not queue, order or disturb the first.
TEST(Customers, SecondCustomerWalksPastWhileTheOnlyPlaceIsTaken) {
    BusinessDayScene s;
    s.quietStreet();
    objInGamePerson& first = s.customer(0);
    // A handle, not a reference: the second customer is destroyed on leaving, and the handle then
    // tests false where a reference would dangle.
    Handle<objInGamePerson> second = &s.customer(0);
    ASSERT_EQ(s.stats->personExist, 2);
    // The 400-frame limit stays far below 1920, the shortest time to giving up in the patience
    // table, so the first customer is still waiting at the end.
    s.runUntil([&] { return !second; }, 400);

    EXPECT_FALSE(second) << "the second customer should have left the room";
    EXPECT_EQ(first.cntCustomer, 0);
    EXPECT_EQ(s.spawner->curCustomerQueue, 1);
    EXPECT_EQ(s.stats->personExist, 1);
    EXPECT_EQ(s.list->cntList, 1);
}

TEST(Customers, CustomerBehindMovesForwardTwiceAndItsPatiencePausesMeanwhile) {
    // This counter level gives at least the three places the test fills.
    BusinessDayScene s([](dataManager& d) { d.upgradeState[kUpgradeCounter] = 4; });
    s.quietStreet();
    // Walking together, they take places 0, 1 and 2 one after another.
    objInGamePerson& a = s.customer(0);
    objInGamePerson& b = s.customer(0);
    objInGamePerson& c = s.customer(0);
    // The last in line is the last to order, so by now the two in front can be served.
    s.runUntil([&] { return c.customerState == "WAITING"; });
    ASSERT_EQ(c.cntCustomer, 2);
    ASSERT_EQ(b.cntCustomer, 1);
    ASSERT_EQ(a.customerState, "WAITING");

    // b's card number is read after the first call, so it is right even if serving a's order
    // renumbers the cards.
    s.list->requestServed(a.targetList->cntList);
    s.list->requestServed(b.targetList->cntList);
    // Patience and position are noted before any frame runs, so the differences below cover
    // exactly the move forward.
    const int waitedBefore = c.waitingTime;
    const double x0 = c.x, y0 = c.y;
    const int frames =
        s.runUntil([&] { return c.cntCustomer == 0 && c.customerState == "WAITING"; });
    ASSERT_GT(frames, 0);

    // Two places forward add up to 24 pixels left and 12 up.
    EXPECT_EQ(c.x, x0 - 24);
    EXPECT_EQ(c.y, y0 - 12);
    // Waiting time grows by one per frame except during the 24 frames of moving up. If the whole
    // wait took 40 frames, patience would grow by 16.
    EXPECT_EQ(c.waitingTime - waitedBefore, frames - 24);
    // The queue closes up towards place 0 and leaves no stale entry in the places behind.
    EXPECT_EQ(s.spawner->customer[0].get(), &c);
    EXPECT_FALSE(s.spawner->customer[1]);
    EXPECT_FALSE(s.spawner->customer[2]);
}

// Waiting times in frames for one counter level: w1 turns the balloon yellow, w2 turns it red, and
// at w3 the customer gives up.
struct PatienceCase {
    int counterLevel;
    int w1, w2, w3;
};

class CustomerPatience : public ::testing::TestWithParam<PatienceCase> {};

TEST_P(CustomerPatience, BalloonChangesExactlyAtEachThresholdAndTheCustomerGivesUpAtW3) {
    const PatienceCase c = GetParam();
    BusinessDayScene s([&](dataManager& d) { d.upgradeState[kUpgradeCounter] = c.counterLevel; });
    s.quietStreet();
    // The thresholds depend on the saved counter level, so they are asked for after the scene has
    // set it.
    EXPECT_EQ(getWaitingTime(1), c.w1);
    EXPECT_EQ(getWaitingTime(2), c.w2);
    EXPECT_EQ(getWaitingTime(3), c.w3);

    objInGamePerson& p = orderedCustomer(s);
    // Kept apart from the customer, because the card has to be examined after the customer has
    // given up.
    Handle<guiInGameList> card = p.targetList;
    struct Step {
        int threshold;
        BalloonPicture before, after;
    };
    for (const Step& step : {Step{c.w1, BalloonPicture::Green, BalloonPicture::Yellow},
                             Step{c.w2, BalloonPicture::Yellow, BalloonPicture::Red},
                             Step{c.w3, BalloonPicture::Red, BalloonPicture::Annoying}}) {
        // A frame adds one to waitingTime. With w1 = 640 the test sets 638: the first frame
        // reaches 639 and stays green, the second reaches 640 and turns yellow.
        p.waitingTime = step.threshold - 2;
        s.game.run(1);
        EXPECT_EQ(balloonOf(p), step.before) << "at " << step.threshold - 1;
        // Cleared between the two frames, so the sound found below must come from the threshold
        // frame itself.
        s.game.host->audio().clearHistory();
        s.game.run(1);
        EXPECT_EQ(balloonOf(p), step.after) << "at " << step.threshold;
        EXPECT_TRUE(played(s, "sfxDisappointed"));
    }

    // Giving up frees the place and drops the order from the count at once, while person and card
    // live on in FINISHING.
    EXPECT_EQ(p.customerState, "FINISHING");
    EXPECT_EQ(p.childBalloon->inInterruption, 0);
    EXPECT_FALSE(s.spawner->customer[0]);
    EXPECT_EQ(s.spawner->curCustomerQueue, 0);
    EXPECT_EQ(s.list->cntList, 0);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->listState, "FINISHING");
}

// Level 4 puts 640 frames on top of each threshold of level 0.
INSTANTIATE_TEST_SUITE_P(CounterLevels, CustomerPatience,
                         ::testing::Values(PatienceCase{0, 640, 1280, 1920},
                                           PatienceCase{4, 1280, 1920, 2560}),
                         [](const auto& info) {
                             return caseName("counter level", info.param.counterLevel);
                         });

struct ReputationCase {
    double before, after;
};

class LostCustomer : public ::testing::TestWithParam<ReputationCase> {};

// The loss is 0.5 with a floor at zero: 10 becomes 9.5, but 0.3 becomes 0 and not -0.2.
TEST_P(LostCustomer, CostsHalfAPointOfReputationButNeverBelowZero) {
    BusinessDayScene s;
    s.quietStreet();
    objInGamePerson& p = orderedCustomer(s);
    // Set after the order is placed, so nothing that happens on the way to the counter can shift
    // the starting value.
    s.data->reputation[0] = GetParam().before;
    // One frame short of w3, so the single frame that follows makes the customer leave.
    p.waitingTime = getWaitingTime(3) - 1;
    s.game.run(1);
    ASSERT_EQ(p.customerState, "FINISHING");
    EXPECT_DOUBLE_EQ(s.data->reputation[0], GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Reputations, LostCustomer,
                         ::testing::Values(ReputationCase{10, 9.5}, ReputationCase{0.3, 0},
                                           ReputationCase{0, 0}),
                         [](const auto& info) {
                             return caseName("from", info.param.before, "to", info.param.after);
                         });

struct ChanceCase {
    int weather;
    double reputation;
    double chance;
};

class CustomerChance : public ::testing::TestWithParam<ChanceCase> {};

// Needs no scene: the chance comes from the saved data of the city the truck is in. City 4 is used
// so that a lookup fixed to city 0 would fail.
TEST_P(CustomerChance, FollowsReputationAndTodaysWeather) {
    const ChanceCase c = GetParam();
    HeadlessGame game;
    dataManager& data = ensureDataManager();
    data.position = 4;
    data.weather[4][0] = c.weather;
    // 3 - w differs from w for every whole number, so reading tomorrow's entry by mistake would
    // use another weather.
    data.weather[4][1] = 3 - c.weather;  // only today counts
    data.reputation[4] = c.reputation;
    EXPECT_DOUBLE_EQ(getCustomerChance(), c.chance);
}

INSTANTIATE_TEST_SUITE_P(Table, CustomerChance,
                         ::testing::Values(ChanceCase{2, 0, 15}, ChanceCase{0, 100, 100},
                                           ChanceCase{1, 40, 49.5}, ChanceCase{3, 20, 30}),
                         [](const auto& info) {
                             return caseName("weather", info.param.weather, "reputation",
                                             info.param.reputation);
                         });

// -1 marks a free sub-quest slot. In the table a quest comes when the second slot is free and the
// main quest is 2 or 5, but not when it is 1.
struct QuestSpawnCase {
    int mainQuest;
    int slot0, slot1;
    bool bringsQuest;
};

class QuestPerson : public ::testing::TestWithParam<QuestSpawnCase> {};

TEST_P(QuestPerson, FirstCustomerBringsAQuestWhileTheSecondSlotIsFree) {
    const QuestSpawnCase c = GetParam();
    BusinessDayScene s([&](dataManager& d) {
        d.reputation[0] = 100;  // on a clear day everyone is a customer
        d.mainQuestNumber = c.mainQuest;
        d.subQuestNumber = {c.slot0, c.slot1};
        d.cityEnabled = {1, 0, 0, 1, 0, 0, 0, 1, 0};
    });
    // The spawner runs by itself here, because the quest is handed out at the moment of spawning.
    s.game.run(3);
    auto people = s.game.rt->all<objInGamePerson>();
    ASSERT_EQ(people.size(), 1u) << "the first person comes on the third frame";
    objInGamePerson& p = *people[0];
    EXPECT_EQ(p.isCustomer, 1);
    EXPECT_EQ(p.hasQuest, c.bringsQuest ? 1 : 0);
    // The lock goes up together with the quest, and the pop-up already knows its person before the
    // offer opens.
    EXPECT_EQ(s.spawner->questLock, c.bringsQuest ? 1 : 0);
    if (!c.bringsQuest) return;
    EXPECT_EQ(s.popUp->targetPerson.get(), &p);
    // The quest's city must be a licensed one, here 0, 3 or 7.
    EXPECT_EQ(s.data->cityEnabled[p.position], 1);

    // Puts the next spawn far beyond the 1000 frames allowed below, so the order count can come
    // from this person alone.
    s.spawner->randomSpawnCount = 1'000'000;
    ASSERT_GT(s.runUntil([&] { return s.popUp->enabled == 1; }, 1000), 0);
    EXPECT_EQ(s.popUp->questType, 1);
    // Quest numbers run in blocks of nine cities: position 7 with questVariable 1 gives 7 + 9 =
    // 16.
    EXPECT_EQ(s.popUp->questNumber, p.position + 9 * p.questVariable);
    EXPECT_EQ(s.list->cntList, 0) << "a quest person orders no skewer";
    EXPECT_EQ(s.stats->receivedOrderCount, 1);
    const double x = p.x;
    s.game.run(30);
    EXPECT_EQ(p.x, x) << "the street stands still while the offer is open";
}

INSTANTIATE_TEST_SUITE_P(Slots, QuestPerson,
                         ::testing::Values(QuestSpawnCase{2, -1, -1, true},
                                           QuestSpawnCase{5, 12, -1, true},
                                           QuestSpawnCase{5, 12, 4, false},
                                           QuestSpawnCase{1, -1, -1, false}),
                         [](const auto& info) {
                             return caseName("main quest", info.param.mainQuest, "slots",
                                             info.param.slot0, "and", info.param.slot1);
                         });

// A reason for the spawner to stop: the text becomes the test name, the function brings the reason
// about in a running scene.
struct SpawnPauseCase {
    const char* what;
    std::function<void(BusinessDayScene&)> pause;
};

class SpawnerPause : public ::testing::TestWithParam<SpawnPauseCase> {};

TEST_P(SpawnerPause, NobodyIsSpawnedAndTheCountdownWaits) {
    BusinessDayScene s;
    // One frame starts the scene but stays ahead of the first arrival, which is due on the third.
    s.game.run(1);
    GetParam().pause(s);
    const int countdown = s.spawner->randomSpawnCount;
    // Twice the longest gap between two people and more, so a spawner that kept running would be
    // noticed.
    s.game.run(100);
    EXPECT_EQ(s.stats->personCount, 0);
    EXPECT_EQ(s.spawner->randomSpawnCount, countdown);
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, SpawnerPause,
    ::testing::Values(
        SpawnPauseCase{"closing time", [](BusinessDayScene& s) { s.controller->hour = 22; }},
        SpawnPauseCase{"three units left",
                       [](BusinessDayScene& s) {
                           // The other foods become zero, which leaves a total of three.
                           s.data->foodSupply = {1, 1, 1};
                       }},
        SpawnPauseCase{"phone up", [](BusinessDayScene& s) { s.phone->enabled = 1; }},
        SpawnPauseCase{"quest offer open", [](BusinessDayScene& s) { s.popUp->enabled = 1; }}),
    [](const auto& info) {
        std::string name = info.param.what;
        // googletest allows letters, digits and underscores in a test name, so the blanks have to
        // go.
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(Customers, PeopleComeEvery25To49Frames) {
    BusinessDayScene s;
    std::vector<int> arrivals;
    // Frames count from 1, so a recorded number is the number of frames run up to that arrival.
    for (int frame = 1; frame <= 2000; ++frame) {
        const int before = s.stats->personCount;
        s.game.run(1);
        if (s.stats->personCount != before) arrivals.push_back(frame);
    }
    // Guards front() against an empty vector and makes sure there is at least one gap to measure.
    ASSERT_GE(arrivals.size(), 2u);
    EXPECT_EQ(arrivals.front(), 3);
    for (std::size_t i = 1; i < arrivals.size(); ++i) {
        EXPECT_GE(arrivals[i] - arrivals[i - 1], 25);
        EXPECT_LE(arrivals[i] - arrivals[i - 1], 49);
    }
}

// Without a quest the index is the figure itself. With one it is mapped: 3 gives figure 7, 9 gives
// 17 and 17 gives 35.
struct FigureCase {
    int hasQuest, index, figure;
};

class PersonFigure : public ::testing::TestWithParam<FigureCase> {};

TEST_P(PersonFigure, QuestPersonsWearTheirCitysFixedFigure) {
    const FigureCase c = GetParam();
    EXPECT_EQ(getSpriteIndexInGamePerson(c.hasQuest, c.index), c.figure);
}

INSTANTIATE_TEST_SUITE_P(Table, PersonFigure,
                         ::testing::Values(FigureCase{0, 13, 13}, FigureCase{0, 35, 35},
                                           FigureCase{1, 0, 0}, FigureCase{1, 3, 7},
                                           FigureCase{1, 9, 17}, FigureCase{1, 17, 35}),
                         [](const auto& info) {
                             return caseName(info.param.hasQuest ? "quest" : "passer-by",
                                             info.param.index);
                         });

}  // namespace
