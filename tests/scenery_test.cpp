/*
 * Runs the street's scenery frame by frame without a player and checks the evening darkness, the
 * rain and snow, and the money counter of the status bar. Most tests build a business day scene,
 * set the weather, money or clock through its data or controller, advance it a known number of
 * frames and then look at the live instances. The darkness curve is a plain function of the minute
 * of the day and is tested without a scene.
 */
#include <gtest/gtest.h>

#include <set>

#include "business_day/scenery/bg_in_game_day_night.h"
#include "business_day/scenery/bg_in_game_weather.h"
#include "business_day/scenery/gui_in_game_status_bar.h"
#include "business_day_scene.h"
#include "case_names.h"
#include "platform/sdl/sdl_graphics.h"

namespace {

struct NightCase {
    int hour, minute;
    double alpha;
};

class NightLayer : public ::testing::TestWithParam<NightCase> {};

TEST_P(NightLayer, DarkensFromSixInTheEvening) {
    const NightCase c = GetParam();
    EXPECT_DOUBLE_EQ(getAlphaByTimer(c.hour * 60 + c.minute), c.alpha);
}

// From 18:00 the darkness grows over 360 minutes: 19:30 is minute 1170, and (1170 - 1080) / 360 =
// 0.25. One in the morning is only minute 60, yet it must still be fully dark.
INSTANTIATE_TEST_SUITE_P(Clock, NightLayer,
                         ::testing::Values(NightCase{8, 10, 0}, NightCase{18, 0, 0},
                                           NightCase{19, 30, 0.25}, NightCase{21, 0, 0.5},
                                           NightCase{22, 0, 2.0 / 3}, NightCase{1, 0, 1}),
                         [](const auto& info) {
                             return caseName("hour", info.param.hour, "minute", info.param.minute);
                         });

struct WeatherCase {
    int weather;
    int frames;
    std::size_t drops, flakes;
};

class WeatherSpawn : public ::testing::TestWithParam<WeatherCase> {};

TEST_P(WeatherSpawn, RainDropsEveryThreeFramesFlakesEverySix) {
    const WeatherCase c = GetParam();
    BusinessDayScene s([&](dataManager& d) { d.weather[0][0] = c.weather; });
    s.quietStreet();
    const double w = s.width(), h = s.height();
    // Drops vanish within a few frames, so the ones alive at the end would be too few. Collecting
    // ids counts each particle once over the whole run.
    std::set<std::uint64_t> drops, flakes;
    for (int frame = 0; frame < c.frames; ++frame) {
        s.game.run(1);
        // New drops and flakes have not moved yet: check where they appear.
        for (auto* drop : s.game.rt->all<bgInGameWeatherRain>()) {
            if (!drops.insert(drop->id()).second) continue;
            // A whole fall carries a drop 24 to the left, so one that starts at 24 ends at 0.
            EXPECT_GE(drop->x, 24);
            EXPECT_LE(drop->x, w);
            EXPECT_GE(drop->y, 0);
            EXPECT_LE(drop->y, w - 48);
        }
        for (auto* flake : s.game.rt->all<bgInGameWeatherSnow>()) {
            if (!flakes.insert(flake->id()).second) continue;
            // Flakes enter along the top or down the right edge. The corner itself, at y 0,
            // belongs to the top.
            const bool top = flake->y == 0 && flake->x >= 24 && flake->x <= w;
            const bool right = flake->x == w && flake->y > 0 && flake->y <= h - 48;
            EXPECT_TRUE(top || right) << flake->x << ", " << flake->y;
        }
    }
    EXPECT_EQ(drops.size(), c.drops);
    EXPECT_EQ(flakes.size(), c.flakes);
}

// In 60 frames, one drop every three makes 20 and one flake every six makes 10; weathers 0 and 1
// make neither.
INSTANTIATE_TEST_SUITE_P(Weather, WeatherSpawn,
                         ::testing::Values(WeatherCase{0, 60, 0, 0}, WeatherCase{1, 60, 0, 0},
                                           WeatherCase{2, 60, 20, 0}, WeatherCase{3, 60, 0, 10}),
                         [](const auto& info) { return caseName("weather", info.param.weather); });

TEST(Scenery, RaindropFallsSixFramesThenVanishes) {
    BusinessDayScene s([](dataManager& d) { d.weather[0][0] = 2; });
    s.quietStreet();
    s.game.run(1);
    auto all = s.game.rt->all<bgInGameWeatherRain>();
    ASSERT_EQ(all.size(), 1u);
    // The handle follows this one drop while newer ones appear, and tests false once it is gone,
    // which the last check relies on.
    platform::Handle<bgInGameWeatherRain> drop = all[0];
    const double x = drop->x, y = drop->y;
    s.game.run(6);
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->x, x - 24);
    EXPECT_EQ(drop->y, y + 48);
    s.game.run(1);
    EXPECT_FALSE(drop);
}

class WeatherFreeze : public ::testing::TestWithParam<int> {};

TEST_P(WeatherFreeze, DropsAndFlakesHangStillWhileThePhoneIsUp) {
    BusinessDayScene s([&](dataManager& d) { d.weather[0][0] = GetParam(); });
    s.quietStreet();
    // Rain starts on frame 1 and comes every third frame, so frame 13 has just made a new drop.
    s.game.run(13);
    // The newest one, which has its whole fall ahead of it.
    auto drops = s.game.rt->all<bgInGameWeatherRain>();
    auto flakes = s.game.rt->all<bgInGameWeatherSnow>();
    platform::Handle<platform::Instance> particle =
        drops.empty() ? static_cast<platform::Instance*>(flakes.back()) : drops.back();
    ASSERT_TRUE(particle);
    // Thirty frames would normally bring ten drops or five flakes, so an unchanged count shows
    // that spawning stops too.
    const std::size_t count = s.game.rt->instanceCount();
    const double x = particle->x, y = particle->y;

    s.phone->enabled = 1;
    s.game.run(30);
    EXPECT_EQ(particle->x, x);
    EXPECT_EQ(particle->y, y);
    EXPECT_EQ(s.game.rt->instanceCount(), count) << "nothing is spawned or removed";

    s.phone->enabled = 0;
    s.game.run(1);
    // Moving again after one frame shows that the fall was paused, not ended.
    EXPECT_NE(particle->y, y);
}

INSTANTIATE_TEST_SUITE_P(RainAndSnow, WeatherFreeze, ::testing::Values(2, 3),
                         [](const auto& info) { return caseName("weather", info.param); });

TEST(Scenery, StatusBarCountsASaleUpInTwentyFramesAndStopsExactly) {
    BusinessDayScene s([](dataManager& d) { d.currency = 200; });
    s.quietStreet();
    auto* bar = s.game.rt->find<guiInGameStatusBar>();
    s.game.run(1);
    ASSERT_EQ(bar->tempCurrency, 200);

    s.data->currency += 46;
    // The sale of 46 is spread over 20 frames, 2.3 each: after 19 frames the bar shows 243.7.
    // `postCurrency` keeps the old sum until the count is complete.
    for (int frame = 1; frame <= 19; ++frame) {
        s.game.run(1);
        EXPECT_NEAR(bar->tempCurrency, 200 + 2.3 * frame, 1e-9);
        EXPECT_EQ(bar->postCurrency, 200);
    }
    s.game.run(1);
    EXPECT_EQ(bar->tempCurrency, 246);
    EXPECT_EQ(bar->postCurrency, 246);
    s.game.run(5);
    EXPECT_EQ(bar->tempCurrency, 246);
}

}  // namespace

namespace {

// The evening layer is painted once per city, however the clock moves its opacity, and made
// again when the city changes or the system discards its surface.
TEST(NightLayerCache, PaintedOncePerCityAndAgainWhenLostOrMoved) {
    BusinessDayScene s;
    s.quietStreet();
    // At 19:00 the layer is already partly opaque; at 18:00 its opacity would still be 0.
    s.controller->hour = 19;
    bgInGameDayNight* night = s.game.rt->find<bgInGameDayNight>();
    ASSERT_NE(night, nullptr);
    s.game.run(120, true);
    EXPECT_EQ(night->surfaceDay.paintCount(), 1);
    s.data->position = 1;
    // The paint count is cumulative. Two frames run after each change, so a layer painted on every
    // frame would rise by two instead of one.
    s.game.run(2, true);
    EXPECT_EQ(night->surfaceDay.paintCount(), 2);
    dynamic_cast<platform::SdlGraphics&>(s.game.host->graphics()).onTargetsReset();
    s.game.run(2, true);
    EXPECT_EQ(night->surfaceDay.paintCount(), 3);
}

}  // namespace
