#include <gtest/gtest.h>

#include "business_day/autoplay_player.h"
#include "business_day/phone/gui_in_game_phone_screen.h"
#include "business_day/phone/sys_in_game_phone_manager.h"
#include "business_day/sys_in_game_statistics_manager.h"
#include "main_screen_fixture.h"
#include "menus/gui_main_pop_up_destination.h"

namespace {

// The game's main loop as a player goes round it: from the map into a business day in the
// truck's own city, the built-in player serving, the day's report, and back to the map on the
// next day with the forecast moved on.
class FullDayScenarioTest : public ::testing::Test {
  protected:
    void SetUp() override { setAutoplayRequested(true); }
    void TearDown() override { setAutoplayRequested(false); }

    // One frame with the built-in player's touches, as the program's loop feeds them.
    void frame(platform::FrameInput input = {}) {
        if (auto* player = ms.game.rt->find<autoplayPlayer>()) player->appendInput(input);
        ms.game.frame(input);
    }
    template <class Done>
    bool runUntil(Done done, int limit) {
        for (int i = 0; i < limit; ++i) {
            frame();
            if (done()) return true;
        }
        return false;
    }

    MainScreenGame ms;
};

TEST_F(FullDayScenarioTest, MapBusinessDayReportAndBackOnTheNextDay) {
    dataManager& data = ms.data;
    data.upgradeState = {2, 0, 2, 2, 0};
    data.foodSupply = {20, 20, 20, 0, 0, 0, 0, 0, 0};
    const int startDay = data.day;
    const auto forecast = data.weather;
    ms.open();
    ms.game.run(20);

    ms.tapCity(data.position);
    auto* panel = ms.game.rt->find<guiMainPopUpDestination>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->mode(), DestinationMode::Business);
    // The main button sits left of the panel's centre, under its text.
    ms.game.tap(getMapCentre().x - 35, getMapCentre().y + 28);
    ASSERT_TRUE(runUntil([&] { return ms.game.rt->roomName() == "roomInGame"; }, 60));

    auto* phone = ms.game.rt->find<sysInGamePhoneManager>();
    auto* stats = ms.game.rt->find<sysInGameStatisticsManager>();
    ASSERT_NE(phone, nullptr);
    // The day runs to its close; the report comes up on the phone.
    ASSERT_TRUE(
        runUntil([&] { return phone->enabled == 1 && phone->childGUI->tempY <= 0; }, 4000 * 2));
    EXPECT_EQ(phone->isFinished, 1);
    EXPECT_EQ(phone->menuState, 2);
    EXPECT_GT(stats->completedOrderCount, 0);
    EXPECT_EQ(data.skewerSelled, stats->completedOrderCount);
    EXPECT_GT(data.currency, 0);

    // The player taps the phone's home button to end the day.
    const double w = ms.game.rt->roomWidth(), h = ms.game.rt->roomHeight();
    ms.game.tap(w / 2, h / 2 + 82);
    ASSERT_TRUE(runUntil([&] { return ms.game.rt->roomName() == "roomMain"; }, 60));
    EXPECT_EQ(data.day, startDay + 1);
    for (int city = 0; city < 9; ++city) EXPECT_EQ(data.weather[city][0], forecast[city][1]);
    ms.game.run(30);
    EXPECT_NE(ms.game.rt->find<sysMain>(), nullptr);
}

}  // namespace
