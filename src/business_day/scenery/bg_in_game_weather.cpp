/*
 * Shows the weather of the current city as a tinted veil with falling drops or flakes. The weather
 * object reads its code once when it is built, and its step counts down between spawns and creates
 * one drop or flake at a time. Each of these then moves and removes itself. All three check for a
 * pause on their own, so the phone and quest handles have to be passed on to every new drop and
 * flake.
 */
#include "business_day/scenery/bg_in_game_weather.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "business_day/depths.h"
#include "business_day/scene_pause.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "state/data_manager.h"

namespace {

// Frames between two drops, and between two flakes, minus one.
constexpr int kRainPause = 2;
constexpr int kSnowPause = 5;
// Drops and flakes start at least this far from the left and bottom edges.
constexpr int kEdgeMargin = 24;
// Shortens the far end of the random ranges; a flake starting on the right edge is therefore at
// most the room's height minus 48 down.
constexpr int kFarMargin = 48;

struct Veil {
    platform::Color color;
    double alpha;
};

// By weather code: clear, cloudy, rain, snow.
constexpr std::array<Veil, 4> kVeils{{
    {{0, 16, 64}, 0.0},
    {{0, 16, 64}, 0.1},
    {{0, 16, 64}, 0.2},
    {platform::kWhite, 0.2},
}};

int whole(double v) {
    return static_cast<int>(std::lround(v));
}

}  // namespace

bgInGameWeather::bgInGameWeather() {
    depth = depth::kWeather;
    // Without a game-state record the code stays 0, which gives neither veil nor drops.
    if (const dataManager* data = findDataManager())
        weatherStatus = data->weather[std::clamp(data->position, 0, kCityCount - 1)][0];
}

void bgInGameWeather::step() {
    if (isScenePaused(phoneManager.get(), popUpQuest.get())) return;
    // The step that finds the count at 0 spawns and sets it again, so with a pause of 2 a drop
    // comes every third step and with 5 a flake every sixth. Paused steps leave the count as it
    // is.
    if (spawnCount > 0) {
        --spawnCount;
        return;
    }
    if (weatherStatus == kWeatherRain) spawnRaindrop();
    if (weatherStatus == kWeatherSnow) spawnFlake();
}

void bgInGameWeather::spawnRaindrop() {
    spawnCount = kRainPause;
    const int w = whole(runtime().roomWidth());
    auto& rng = random();
    const int px = rng.range(kEdgeMargin, w);
    const int py = rng.range(0, w - kFarMargin);
    auto& drop = runtime().createAt<bgInGameWeatherRain>(px, py);
    // A drop without these handles would keep falling during a pause, since null counts as closed.
    drop.phoneManager = phoneManager;
    drop.popUpQuest = popUpQuest;
}

void bgInGameWeather::spawnFlake() {
    spawnCount = kSnowPause;
    const int w = whole(runtime().roomWidth()), h = whole(runtime().roomHeight());
    // One number picks a point along the top edge and on down the right edge. In a room 180 wide
    // and 320 high, 100 starts at (100, 0) and 300 at (180, 120).
    const int p = random().range(kEdgeMargin, w + h - kFarMargin);
    auto& flake = p <= w ? runtime().createAt<bgInGameWeatherSnow>(p, 0)
                         : runtime().createAt<bgInGameWeatherSnow>(w, p - w);
    flake.phoneManager = phoneManager;
    flake.popUpQuest = popUpQuest;
}

void bgInGameWeather::draw() {
    const Veil& veil = kVeils[std::clamp(weatherStatus, 0, 3)];
    if (veil.alpha <= 0) return;
    gfx().fillRect(platform::Rect{0, 0, runtime().roomWidth(), runtime().roomHeight()}, veil.color,
                   veil.alpha);
}

bgInGameWeatherRain::bgInGameWeatherRain() {
    depth = depth::kWeather - 1;
    sprite = gfx().sprite("sprInGameWeatherRain");
    spriteNumber = random().range(0, 3);
}

void bgInGameWeatherRain::step() {
    if (isScenePaused(phoneManager.get(), popUpQuest.get())) return;
    // Tested before moving, so the step that finds the timer at 0 only removes the drop.
    if (timer <= 0) {
        destroy();
        return;
    }
    timer -= 2;
    x -= 4;
    y += 8;
}

void bgInGameWeatherRain::draw() {
    gfx().drawSprite(sprite, spriteNumber, x, y);
}

bgInGameWeatherSnow::bgInGameWeatherSnow() {
    depth = depth::kWeather - 1;
    sprite = gfx().sprite("sprInGameWeatherSnow");
    spriteNumber = random().range(0, 3);
}

void bgInGameWeatherSnow::step() {
    if (isScenePaused(phoneManager.get(), popUpQuest.get())) return;
    x -= 2;
    y += 2;
    // Gone once wholly past the left or the bottom edge.
    const double margin = std::max({gfx().spriteWidth(sprite), gfx().spriteHeight(sprite), 4.0});
    // A flake moves only left and down, so these two edges are enough to end every one.
    if (x < -margin || y > runtime().roomHeight() + margin) destroy();
}

void bgInGameWeatherSnow::draw() {
    gfx().drawSprite(sprite, spriteNumber, x, y);
}
