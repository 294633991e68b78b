#include <gtest/gtest.h>

#include "business_day/customers/obj_in_game_balloon.h"
#include "business_day_scene.h"

namespace {

// A quest person walks up, the offer opens and the day waits; the player's answer lets it go.
class QuestOfferTest : public ::testing::TestWithParam<bool> {
  protected:
    QuestOfferTest() : scene([](dataManager& d) { d.mainQuestNumber = 3; }) {}
    BusinessDayScene scene;
};

TEST_P(QuestOfferTest, TheAnswerClosesTheOfferAndTheDayGoesOn) {
    const bool accept = GetParam();
    ASSERT_GT(scene.runUntil([&] { return scene.popUp->enabled == 1; }, 3000), 0);
    objInGamePerson* person = scene.popUp->targetPerson.get();
    ASSERT_NE(person, nullptr);
    const int offered = scene.popUp->questNumber;
    EXPECT_GE(offered, 0);
    EXPECT_LE(offered, 17);
    // The whole day waits while the offer is open.
    const int steps = scene.controller->steps;
    scene.game.run(30);
    EXPECT_EQ(scene.controller->steps, steps);

    const double y0 = scene.height() - 72;
    scene.game.host->audio().clearHistory();
    scene.game.tap(accept ? 40 : 88, y0 - 8);
    EXPECT_EQ(scene.popUp->enabled, 0);
    EXPECT_EQ(scene.data->subQuestNumber[0], accept ? offered : -1);
    EXPECT_EQ(scene.data->subQuestNumber[1], -1);
    EXPECT_EQ(person->customerState, "FINISHING");
    ASSERT_TRUE(person->childBalloon.exists());
    EXPECT_EQ(person->childBalloon->picture(),
              accept ? BalloonPicture::Green : BalloonPicture::Blue);
    EXPECT_EQ(scene.game.host->audio().history().front(), "sfxTab");
    scene.game.run(1);
    EXPECT_GT(scene.controller->steps, steps);
}

INSTANTIATE_TEST_SUITE_P(AcceptOrDecline, QuestOfferTest, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "Accept" : "Decline");
});

TEST(QuestOfferTouchTest, PressesOutsideTheButtonsDoNothing) {
    BusinessDayScene scene([](dataManager& d) { d.mainQuestNumber = 3; });
    ASSERT_GT(scene.runUntil([&] { return scene.popUp->enabled == 1; }, 3000), 0);
    const double y0 = scene.height() - 72;
    // On the buttons' top edge, and beside them: the rectangle test is strict.
    scene.game.tap(40, y0 - 16);
    scene.game.tap(120, y0 - 8);
    EXPECT_EQ(scene.popUp->enabled, 1);
}

}  // namespace
