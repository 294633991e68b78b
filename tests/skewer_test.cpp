/*
 * Plays the cooking counter with taps, drags and single frames, and checks stock, money, sounds,
 * positions and drawing. Food boxes thread units onto a stick on the board; a full stick of four
 * goes to a grill, where its gauge grows, takes sauce from a selected bottle, and ends in the
 * packing box, which sells it against a matching order or refuses it. The trash can is the other
 * way out. Stock, money and upgrades live in the shared game data, and the cases of one loop
 * mostly run in the same game, so each has to clear away what the one before left behind.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "business_day/counter/cooking_tint.h"
#include "counter_fixture.h"
#include "picture_probe.h"
#include "platform/sdl/sdl_graphics.h"

namespace {

using Foods = std::array<int, 4>;
using Sounds = std::vector<std::string>;

TEST_F(CounterTest, BoxTaps) {
    struct Case {
        const char* what;
        std::vector<int> before;  // taps that thread the stick first
        int kind, stock;
        Sounds sound;
        int stockAfter;
        Foods food;  // on the board afterwards; all -1 for no skewer
    };
    const Case cases[] = {
        {"first unit starts a stick", {}, 1, 2, {"sfxSelectFood"}, 1, {1, -1, -1, -1}},
        {"next unit goes on top", {0, 2}, 1, 2, {"sfxSelectFood"}, 1, {0, 2, 1, -1}},
        {"unlicensed city", {}, 4, 5, {"sfxDisabled"}, 5, {-1, -1, -1, -1}},
        {"empty box, empty board: silence", {}, 1, 0, {}, 0, {-1, -1, -1, -1}},
        {"empty box on a started stick", {0}, 1, 0, {"sfxDisabled"}, 0, {0, -1, -1, -1}},
        {"fifth unit", {0, 0, 2, 2}, 1, 2, {"sfxDisabled"}, 2, {0, 0, 2, 2}},
    };
    for (const Case& c : cases) {
        // The cases share one board, so a stick left by the previous case is removed before this
        // one threads its own.
        if (objInGameSkewer* old = onBoard()) old->destroy();
        data->foodSupply = {8, 8, 8, 8, 0, 0, 0, 0, 0};
        tapBoxes(c.before);
        // Set after the threading, which uses up stock itself, so that the count before the tap is
        // exactly the one in the table.
        data->foodSupply[c.kind] = c.stock;
        audio().clearHistory();
        tap(box(c.kind));
        EXPECT_EQ(sounds(), c.sound) << c.what;
        EXPECT_EQ(data->foodSupply[c.kind], c.stockAfter) << c.what;
        // With no skewer on the board the comparison falls back to four times -1, so one table
        // column covers both an empty board and a threaded stick.
        const objInGameSkewer* skewer = onBoard();
        const Foods none{-1, -1, -1, -1};
        EXPECT_EQ(skewer ? skewer->food : none, c.food) << c.what;
    }
}

TEST_F(CounterTest, GrillsWorkBelowTheUpgradeLevel) {
    struct Case {
        // A grill takes a skewer when its index is below the level: level 2 opens grills 0 and 1
        // and refuses 2, and level 0 opens none.
        int level, grill;
        bool takes;
    };
    for (const Case& c :
         {Case{0, 0, false}, Case{2, 1, true}, Case{2, 2, false}, Case{4, 3, true}}) {
        data->upgradeState[kUpgradeGrill] = c.level;
        tapBoxes({0, 1, 2, 0});
        audio().clearHistory();
        objInGameSkewer* skewer = onBoard();
        drag(skewer, grill(c.grill));
        EXPECT_EQ(onGrill(c.grill) == skewer, c.takes) << c.level << "/" << c.grill;
        EXPECT_EQ(sounds(), Sounds{c.takes ? "sfxGrilled" : "sfxDisabled"});
        // The state text carries the grill's index, for example GRILL1; a refused skewer keeps
        // BOARD.
        EXPECT_EQ(skewer->skewerState, c.takes ? "GRILL" + std::to_string(c.grill) : "BOARD");
        skewer->destroy();
        // Drops the grill's hold on the skewer just destroyed, so that the next case does not
        // start with an occupied grill. The lookup may give null, hence the test.
        if (guiInGameGrill* g = grill(c.grill)) g->targetSkewer.reset();
    }
}

TEST_F(CounterTest, OnlyAFullStickOnAFreeGrillIsGrilled) {
    objInGameSkewer* first = grilled({0, 1, 2, 0}, 0);
    ASSERT_NE(first, nullptr);
    // Three units are refused even by a free grill. The fourth, added below, makes the stick full,
    // so the next refusal can come just from grill 0 being occupied.
    tapBoxes({1, 1, 1});
    objInGameSkewer* three = onBoard();
    drag(three, grill(1));
    EXPECT_EQ(onBoard(), three);
    tap(box(2));
    drag(three, grill(0));
    game.run(1);
    EXPECT_EQ(onBoard(), three);
    EXPECT_EQ(onGrill(0), first);
    // The resting place on the board is 10 units right of the board's own x. The frame run before
    // this gives the skewer time to get back there.
    EXPECT_EQ(three->x, gui->childGUIBoard->x + 10);
    // A raw skewer is refused at the packing box and goes back to the board.
    audio().clearHistory();
    drag(three, &packing());
    game.run(1);
    EXPECT_EQ(sounds(), Sounds{"sfxDisabled"});
    EXPECT_EQ(onBoard(), three);
}

TEST_F(CounterTest, TheGaugeGrowsOnlyWhileTheSkewerRestsOnItsGrill) {
    objInGameSkewer* skewer = grilled({0, 1, 2, 0}, 1);
    const double start = skewer->gaugeCount;
    game.run(100);
    // A hundred frames add 5, or 0.05 a frame; the tolerance leaves room for rounding.
    EXPECT_NEAR(skewer->gaugeCount, start + 5, 1e-9);
    // Held up: no cooking, and let go elsewhere it returns to the same grill.
    game.frame(HeadlessGame::press(skewer->x, skewer->y - 20));
    // Thirty frames of holding would add 1.5 if the skewer still cooked. The touch moves from y
    // 100 to 129, where it is then released, away from the grills.
    for (int i = 0; i < 30; ++i) {
        platform::FrameInput move;
        move.touches.push_back({platform::TouchPhase::Move, 60.0, 100.0 + i});
        game.frame(move);
    }
    EXPECT_NEAR(skewer->gaugeCount, start + 5, 1e-9);
    game.frame(HeadlessGame::release(60, 129));
    game.run(1);
    EXPECT_EQ(onGrill(1), skewer);
    EXPECT_EQ(skewer->x, grill(1)->x - 11);
    // The open phone stops the cooking altogether, so the value is compared exactly, without a
    // tolerance.
    const double resting = skewer->gaugeCount;
    day->childPhoneManager->enabled = 1;
    game.run(50);
    EXPECT_EQ(skewer->gaugeCount, resting);
    day->childPhoneManager->enabled = 0;
    // At 0.05 a frame this would add 20 on top of what is there; the gauge must end exactly at its
    // full value and not run past it.
    game.run(400);
    EXPECT_EQ(skewer->gaugeCount, kGaugeFull);
}

TEST(CookingTintTest, TableAndBoundaries) {
    struct Case {
        double gauge;
        platform::Color color;
        double alpha255;
    };
    // Values between the table's stops are blended evenly. At 8.5, half way from 5 to 12, red is
    // (255 + 153) / 2 = 204, blue (153 + 30) / 2 = 91.5, rounded to 92, and alpha half of 128. At
    // 14, half way to black at 16, red 76.5 becomes 77.
    const Case cases[] = {
        {0, {255, 153, 153}, 128}, {2.5, {255, 153, 153}, 64}, {5, {255, 153, 153}, 0},
        {8.5, {204, 118, 92}, 64}, {12, {153, 83, 30}, 128},   {14, {77, 42, 15}, 128},
        {16, {0, 0, 0}, 128},      {20, {0, 0, 0}, 128},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getColorFoodMultiply(c.gauge), c.color) << c.gauge;
        EXPECT_NEAR(getAlphaFoodMultiply(c.gauge) * 255, c.alpha255, 1e-9) << c.gauge;
    }
}

TEST_F(CounterTest, SauceBottlesToggleAndSauceOnlyAGrilledSkewer) {
    tap(bottle(1));
    EXPECT_EQ(bottle(1)->isSelected, 1);
    EXPECT_EQ(sounds(), Sounds{"sfxSelectFood"});
    // Choosing another bottle drops the first, so at most one is selected. Tapping the selected
    // bottle again puts it back without a sound.
    tap(bottle(2));
    EXPECT_EQ(bottle(1)->isSelected, 0);
    EXPECT_EQ(bottle(2)->isSelected, 1);
    audio().clearHistory();
    tap(bottle(2));
    EXPECT_EQ(bottle(2)->isSelected, 0);
    EXPECT_TRUE(sounds().empty());

    objInGameSkewer* grilledOne = grilled({0, 1, 2, 0}, 0);
    tapBoxes({1});
    objInGameSkewer* raw = onBoard();
    audio().clearHistory();
    tap(bottle(3));
    tap(raw);
    EXPECT_EQ(raw->sauce, -1);
    // A refused tap on a raw skewer also puts the bottle back, which is why it has to be tapped
    // again before the grilled one can be sauced.
    EXPECT_EQ(bottle(3)->isSelected, 0);
    tap(bottle(3));
    tap(grilledOne);
    EXPECT_EQ(grilledOne->sauce, 3);
    EXPECT_EQ(bottle(3)->isSelected, 0);
    EXPECT_EQ(sounds(),
              (Sounds{"sfxSelectFood", "sfxDisabled", "sfxSelectFood", "sfxSpreadSauce"}));
    // The last sauce counts; the tapped skewer stays on its grill.
    tap(bottle(0));
    tap(grilledOne);
    EXPECT_EQ(grilledOne->sauce, 0);
    EXPECT_EQ(onGrill(0), grilledOne);
}

class ServingTest : public CounterTest {
  protected:
    // A stick grilled to the best point and sauced, on grill i.
    objInGameSkewer* ready(const Foods& food, int sauce, int i) {
        // The sauce goes on first, then frames run until the gauge passes 10.5. At 0.05 a frame
        // even a gauge starting at 0 gets there in about 210 frames, far below the limit of 1000.
        objInGameSkewer* skewer = grilled({food[0], food[1], food[2], food[3]}, i);
        tap(bottle(sauce));
        tap(skewer);
        // Bounded, so that a day closing too early fails the test instead of hanging it.
        for (int n = 0; n < 1000 && skewer->gaugeCount <= 10.5; ++n) game.run(1);
        // Threading, grilling and saucing all make sounds; they are dropped so that a test hears
        // just what it does with the finished skewer.
        audio().clearHistory();
        return skewer;
    }
    // Clears the board, the grills and the packing box for the next case.
    void throwAwayEverything() {
        // Destroys the skewers and also resets the references that the board and grills hold, then
        // frees the packing box. All four grills must exist, since none is checked for null.
        for (objInGameSkewer* skewer : game.rt->all<objInGameSkewer>()) skewer->destroy();
        gui->childGUIBoard->targetSkewer.reset();
        for (int i = 0; i < 4; ++i) grill(i)->targetSkewer.reset();
        packing().animStatus = 0;
        game.run(1);
    }
};

TEST_F(ServingTest, AMatchingSkewerIsSoldToTheNewestOrder) {
    // Both orders ask for the same food and sauce, so the skewer fits either and the choice
    // between them is what is tested.
    guiInGameList& older = addOrder({0, 1, 2, 3}, 2, 100);
    guiInGameList& newer = addOrder({0, 1, 2, 3}, 2, 10);
    // Fetched before the sale, which takes the order out of the list; the customer is still looked
    // at afterwards.
    objInGamePerson* newerCustomer = newer.targetCustomer.get();
    data->foodSupply = {8, 8, 8, 8, 0, 0, 0, 0, 0};
    objInGameSkewer* skewer = ready({0, 1, 2, 3}, 2, 0);
    const int money = data->currency;
    const int sold = data->skewerSelled;
    // The sale destroys the skewer, so the plain pointer must not be used after the drag. The
    // handle can still be asked whether the object exists.
    const platform::Handle<objInGameSkewer> held(skewer);
    drag(skewer, &packing());
    EXPECT_EQ(sounds(), Sounds{"sfxCashier"});
    EXPECT_FALSE(held.exists());
    EXPECT_FALSE(onGrill(0));
    EXPECT_EQ(list().cntList, 1);
    EXPECT_EQ(list().childList[0].get(), &older);
    EXPECT_EQ(newerCustomer->customerState, "FINISHING");
    // Four kinds left in stock, best grill, quick: 46 in Aisenfelde.
    EXPECT_EQ(data->currency - money, 46);
    EXPECT_EQ(data->skewerSelled, sold + 1);
    EXPECT_EQ(stats().completedOrderCount, 1);
    EXPECT_EQ(stats().successfulOrderCount, 1);
    EXPECT_EQ(stats().dailyProfits, 46);
    EXPECT_EQ(packing().animStatus, 1);
    // The box keeps its own copy of the food and sauce, because it goes on showing the skewer
    // after that object is gone.
    EXPECT_EQ(packing().food, (Foods{0, 1, 2, 3}));
    EXPECT_EQ(packing().sauce, 2);
}

// A wait of 1500 frames lies between the second limit, 1280, and the third, 1920. The 210 or so
// frames of grilling still leave it below the third.
TEST_F(ServingTest, ABestGrilledSkewerServedAfterTheSecondWaitIsNotServedWell) {
    // With the counter at level 0 the wait limits are 640, 1280 and 1920 frames.
    addOrder({0, 1, 2, 3}, 2, 1500);
    data->foodSupply = {8, 8, 8, 8, 0, 0, 0, 0, 0};
    // Starts above 0, so that a loss would show as well as a gain.
    data->reputation[0] = 10;
    objInGameSkewer* skewer = ready({0, 1, 2, 3}, 2, 0);
    const int money = data->currency;
    drag(skewer, &packing());
    // 32 + (4 + 6) x 1.2 x 0.8 = 41.6, and nothing for the city's name.
    EXPECT_EQ(data->currency - money, 42);
    EXPECT_EQ(data->reputation[0], 10);
    EXPECT_EQ(stats().completedOrderCount, 1);
    // The order counts as completed but not as successful, unlike the quick sale above, which
    // counts as both.
    EXPECT_EQ(stats().successfulOrderCount, 0);
}

TEST_F(ServingTest, MoneyAndTheSalesCountStopAtTheirCeiling) {
    addOrder({0, 1, 2, 3}, 2);
    // Nine below the ceiling, so the price of this sale would carry the amount past it.
    data->currency = 999'999'990;
    // One more would overflow a signed int, which is undefined behaviour in C++, so the count has
    // to stay where it is.
    data->skewerSelled = std::numeric_limits<int>::max();
    drag(ready({0, 1, 2, 3}, 2, 0), &packing());
    EXPECT_EQ(data->currency, 999'999'999);
    EXPECT_EQ(data->skewerSelled, std::numeric_limits<int>::max());
    EXPECT_EQ(stats().completedOrderCount, 1);
}

TEST_F(ServingTest, RefusedSkewersGoBackToTheirGrill) {
    struct Case {
        const char* what;
        int orderSauce;
        bool boxBusy;
        Sounds sound;
    };
    // Each case has a single cause: the first order wants sauce 1 while the skewer has 2, and the
    // second order matches, leaving just the busy box to refuse it.
    for (const Case& c : {Case{"wrong sauce", 1, false, {"sfxDisabled"}},
                          Case{"box still packing", 2, true, {"sfxDisabled"}}}) {
        addOrder({0, 0, 1, 1}, c.orderSauce);
        objInGameSkewer* skewer = ready({0, 0, 1, 1}, 2, 2);
        // Started after the skewer is ready, because cooking takes about 210 frames and a packing
        // run of 60 would be over by then.
        if (c.boxBusy) packing().startPacking({1, 1, 1, 1}, 0);
        const int money = data->currency;
        drag(skewer, &packing());
        game.run(1);
        EXPECT_EQ(sounds(), c.sound) << c.what;
        EXPECT_EQ(onGrill(2), skewer) << c.what;
        EXPECT_EQ(skewer->x, grill(2)->x - 11) << c.what;
        EXPECT_EQ(data->currency, money) << c.what;
        EXPECT_EQ(list().cntList, 1) << c.what;
        // Removes the order that was not served, or the next case would find two in the list.
        list().requestServed(0);
        skewer->destroy();
        grill(2)->targetSkewer.reset();
        packing().animStatus = 0;
    }
}

// Every refusal at the packing box shows the red cross over the box for half a second.
TEST_F(ServingTest, ARefusedSkewerShowsARedCrossOverTheBox) {
    // The cast to a reference throws if the host draws with another backend, since the test needs
    // the pixel conversions and screenshots of this one.
    auto& graphics = dynamic_cast<platform::SdlGraphics&>(game.host->graphics());
    // Draws and captures one frame, then probes five points of the cross; a single point that is
    // not red means no cross. Each call moves the game on by a frame, which matters when the cross
    // is timed.
    auto crossShown = [&](const std::string& name) {
        const guiInGamePacking& box = packing();
        double left = 0, top = 0;
        // Finds the view position of pixel (0, 0), so that a view point becomes a pixel by
        // subtracting it and multiplying by the pixels per unit.
        graphics.pixelToView(0, 0, &left, &top);
        const double ppu = graphics.pixelsPerUnit();
        game.host->captureNextFrame();
        game.frame({}, true);
        const auto file = shotFile(game, name);
        graphics.screenshot(file.string());
        const Picture frame(file);
        // The middle of the cross and a point on each arm, all red.
        for (auto [dx, dy] : {std::pair{0, 0}, {-4, -4}, {4, -4}, {-4, 4}, {4, 4}}) {
            const platform::Color c = frame.at(static_cast<int>((box.x - 8 + dx - left) * ppu),
                                               static_cast<int>((box.y + 5.5 + dy - top) * ppu));
            if (colourDistance(c, {0xd8, 0x43, 0x2f}) > 40) return false;
        }
        return true;
    };
    // Past the day's fade from black, so colours are true.
    game.run(40);
    struct Case {
        const char* what;
        bool raw, ordered, boxBusy;
    };
    // Each case leaves one reason to refuse: the raw stick has a matching order, the second is
    // cooked but has no order, and the third matches but meets a busy box.
    for (const Case& c : {Case{"raw", true, true, false}, Case{"not ordered", false, false, false},
                          Case{"box still packing", false, true, true}}) {
        if (c.ordered) addOrder({0, 0, 1, 1}, 2);
        objInGameSkewer* skewer = nullptr;
        if (c.raw) {
            tapBoxes({0, 0, 1, 1});
            skewer = onBoard();
        } else {
            skewer = ready({0, 0, 1, 1}, 2, 1);
        }
        // Potatoes with herbs: nothing red in the box, so only the cross can be.
        if (c.boxBusy) packing().startPacking({5, 5, 5, 5}, 3);
        // Taken before the drag to show that the probed points are not red already.
        EXPECT_FALSE(crossShown(std::string("cross-before-") + c.what)) << c.what;
        audio().clearHistory();
        drag(skewer, &packing());
        EXPECT_EQ(sounds(), Sounds{"sfxDisabled"}) << c.what;
        EXPECT_TRUE(crossShown(std::string("cross-shown-") + c.what)) << c.what;
        game.run(guiInGamePacking::kRefusedFrames / 2);
        EXPECT_TRUE(crossShown(std::string("cross-half-way-") + c.what)) << c.what;
        // The two pictures taken since the refusal used up a frame each, so they come off this
        // wait. With an even length, 1 + half + 1 + half - 2 gives exactly the full time, and the
        // next picture is the first one after it.
        game.run(guiInGamePacking::kRefusedFrames / 2 - 2);
        EXPECT_FALSE(crossShown(std::string("cross-gone-") + c.what)) << c.what;
        EXPECT_FALSE(skewer->destroyed()) << c.what;
        if (c.ordered) list().requestServed(0);
        throwAwayEverything();
    }
}

// Frame by frame through the three packing phases: the packed skewer stands in its box while the
// lid closes and while the box flies away, and the next box rises behind the sauce bottles.
TEST_F(ServingTest, ThePackedSkewerStaysInItsBoxAndTheNewBoxRisesBehindTheBottles) {
    game.run(40);
    // Started directly, without a sale. No skewer stands on the counter, so a stick found in the
    // drawing belongs to the packing box.
    packing().startPacking({0, 1, 2, 3}, 1);
    auto& g = game.host->graphics();
    std::vector<int> phasesSeen;
    for (int frame = 0; frame < 100; ++frame) {
        std::vector<platform::DrawnItem> drawn;
        g.recordDrawing(&drawn);
        game.frame({}, true);
        // Recording stops before the frame's list goes out of scope, so the graphics never keep a
        // pointer to a dead vector.
        g.recordDrawing(nullptr);
        // The phase the frame was drawn in.
        const int phase = packing().animStatus;
        if (phase == 0) break;
        if (phasesSeen.empty() || phasesSeen.back() != phase) phasesSeen.push_back(phase);
        const platform::DrawnItem* box = nullptr;
        const platform::DrawnItem* stick = nullptr;
        std::size_t boxAt = 0, lastBottleAt = 0;
        // The index is the drawing order, and what comes later lies on top. The first box picture
        // and the last bottle are kept, so comparing the two shows whether the bottles cover the
        // box.
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].what == "sprInGameGUIPacking" && !box) {
                box = &drawn[i];
                boxAt = i;
            }
            if (drawn[i].what == "sprInGameSkewerStick") stick = &drawn[i];
            if (drawn[i].what == "sprInGameGUISauce") lastBottleAt = i;
        }
        ASSERT_NE(box, nullptr);
        // In the third phase the new box rises empty: no stick may be drawn, and a bottle must
        // come after the box.
        if (phase == 3) {
            EXPECT_EQ(stick, nullptr);
            EXPECT_GT(lastBottleAt, boxAt) << "the new box is drawn over the bottles";
            continue;
        }
        ASSERT_NE(stick, nullptr) << "phase " << phase;
        // The stick's foot, two units above the bottom of its picture.
        const double footX = (stick->bounds.left + stick->bounds.right) / 2;
        const double footY = stick->bounds.bottom - 2;
        EXPECT_GT(footX, box->bounds.left) << "phase " << phase;
        EXPECT_LT(footX, box->bounds.right) << "phase " << phase;
        EXPECT_GT(footY, box->bounds.top) << "phase " << phase;
        EXPECT_LT(footY, box->bounds.bottom) << "phase " << phase;
    }
    // A phase is noted just when it changes, so this also proves that none is skipped or comes
    // back.
    EXPECT_EQ(phasesSeen, (std::vector<int>{1, 2, 3}));
}

TEST_F(ServingTest, ASaleBlocksThePackingBoxFor60Frames) {
    addOrder({0, 1, 2, 3}, 0);
    drag(ready({0, 1, 2, 3}, 0, 3), &packing());
    // The sale's own frame is the first of the 60; the phases follow one another.
    int frames = 1;
    std::vector<int> phases{packing().animStatus};
    // The count starts at 1 for the frame of the sale, so 59 further frames bring it to 60. The
    // limit of 100 ends the loop if the box never comes to rest.
    while (packing().animStatus != 0 && frames < 100) {
        game.run(1);
        ++frames;
        if (packing().animStatus != phases.back()) phases.push_back(packing().animStatus);
    }
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(phases, (std::vector<int>{1, 2, 3, 0}));
}

TEST_F(ServingTest, TheDaysLastFourUnitsAreStillSold) {
    // Exactly the four units of this order: threading them empties the stock while the skewer is
    // still cooking.
    data->foodSupply = {2, 2, 0, 0, 0, 0, 0, 0, 0};
    addOrder({0, 0, 1, 1}, 1);
    sysInGamePhoneManager& phone = *day->childPhoneManager;
    objInGameSkewer* skewer = ready({0, 0, 1, 1}, 1, 0);
    // The stock is empty, but the skewer is on its way: the day stays open.
    EXPECT_EQ(data->foodSupply, (std::array<int, kFoodKindCount>{}));
    EXPECT_EQ(phone.isFinished, 0);
    const int money = data->currency;
    drag(skewer, &packing());
    EXPECT_EQ(data->currency - money, 32);
    EXPECT_EQ(stats().completedOrderCount, 1);
    // It closes once the sale is packed.
    while (packing().animStatus != 0) {
        EXPECT_EQ(phone.isFinished, 0);
        game.run(1);
    }
    // The day still counts as open in the frames where the box is busy; it closes in the one after
    // the box has come to rest.
    game.run(1);
    EXPECT_EQ(phone.isFinished, 1);
    EXPECT_EQ(phone.menuState, 2);
}

TEST_F(CounterTest, TheDayClosesOnceNoFurtherSkewerCanBeFinished) {
    struct Case {
        const char* what;
        int stock;     // units of Meat, the only food
        int threaded;  // of them put on the stick, which is then thrown away
        int closesOnTrash;
    };
    // A skewer needs four units, and thrown ones are lost: 4 - 1 and 5 - 2 leave 3, so the day
    // closes, while 8 - 4 leaves just enough for another.
    const Case cases[] = {
        {"four units, one on the stick", 4, 1, 1},
        {"four units on a full stick", 4, 4, 1},
        {"five units, two on the stick", 5, 2, 1},
        {"eight units: a full stick leaves four", 8, 4, 0},
    };
    for (const Case& c : cases) {
        // Each case starts the room afresh, so the fixture's pointers to the day and its GUI have
        // to be fetched again; the old ones belong to the room that was left.
        game.rt->startRoom("roomInGame");
        day = game.rt->find<sysInGame>();
        day->childPersonManager->destroy();
        gui = day->childGUIManager.get();
        data->foodSupply = {c.stock, 0, 0, 0, 0, 0, 0, 0, 0};
        game.run(1);
        game.runUntilInputTaken();
        // Round brackets matter here: they make a list of that many zeros, one tap on box 0 for
        // each, where braces would make a list of two numbers.
        tapBoxes(std::vector<int>(c.threaded, 0));
        game.run(1);
        ASSERT_NE(onBoard(), nullptr) << c.what;
        // The units on the stick still make a skewer with the rest of the stock.
        EXPECT_EQ(day->childPhoneManager->isFinished, 0) << c.what;
        drag(onBoard(), gui->childGUITrashCan.get());
        game.run(1);
        EXPECT_EQ(day->childPhoneManager->isFinished, c.closesOnTrash) << c.what;
    }
}

TEST_F(CounterTest, TheTrashCanTakesAnySkewerAndGivesNothingBack) {
    objInGameSkewer* cooked = grilled({0, 1, 2, 0}, 0);
    tapBoxes({1, 2});
    objInGameSkewer* raw = onBoard();
    // Noted after both sticks are threaded, so units handed back by the trash can would show as a
    // higher stock.
    const auto stock = data->foodSupply;
    const int money = data->currency;
    for (objInGameSkewer* skewer : {raw, cooked}) {
        audio().clearHistory();
        const platform::Handle<objInGameSkewer> held(skewer);
        drag(skewer, gui->childGUITrashCan.get());
        EXPECT_FALSE(held.exists());
        EXPECT_EQ(sounds(), Sounds{"sfxTrashCan"});
    }
    EXPECT_FALSE(onBoard());
    EXPECT_FALSE(onGrill(0));
    EXPECT_EQ(data->foodSupply, stock);
    EXPECT_EQ(data->currency, money);
    EXPECT_EQ(gui->childGUITrashCan->isOpened, 0);
}

}  // namespace
