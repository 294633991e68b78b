/*
 * Darkens the street according to the controller's clock. On each draw the hour and minute become
 * an opacity through getAlphaByTimer, and a positive opacity lays the cached layer over the scene,
 * with paintNightLayer supplying its content for the current city. Without a controller there is
 * no clock to read, so nothing is drawn.
 */
#include "business_day/scenery/bg_in_game_day_night.h"

#include <algorithm>
#include <array>

#include "business_day/depths.h"
#include "business_day/sys_in_game.h"
#include "platform/runtime.h"
#include "state/data_manager.h"

namespace {

struct NightKnot {
    int minute;
    double alpha;
};

// The night's opacity through the day, linear between the knots.
constexpr std::array<NightKnot, 5> kNight{{
    {0, 1},
    {120, 1},
    {480, 0},
    {1080, 0},
    {1440, 1},
}};

constexpr platform::Color kNightBlue{0, 51, 102};
constexpr double kLightingAboveBottom = 78;

}  // namespace

double getAlphaByTimer(int minuteOfDay) {
    const int m = std::clamp(minuteOfDay, kNight.front().minute, kNight.back().minute);
    // The knots must stay in ascending order of minute, since the first one not before m closes
    // the segment that holds it. At 05:00, m is 300 and the segment runs from 120 to 480, so the
    // result is 1 + (0 - 1) * 180 / 360 = 0.5. The alpha difference is a double, which keeps the
    // division from truncating.
    for (std::size_t i = 1; i < kNight.size(); ++i) {
        const NightKnot& a = kNight[i - 1];
        const NightKnot& b = kNight[i];
        if (m <= b.minute)
            return a.alpha + (b.alpha - a.alpha) * (m - a.minute) / (b.minute - a.minute);
    }
    return kNight.back().alpha;
}

bgInGameDayNight::bgInGameDayNight() {
    depth = depth::kNight;
    sprite = gfx().sprite("sprInGameBackgroundLighting");
}

void bgInGameDayNight::draw() {
    const sysInGame* controller = parentsSystem ? parentsSystem.get() : runtime().find<sysInGame>();
    if (!controller) return;
    const double alpha = getAlphaByTimer(controller->hour * 60 + controller->minute);
    if (alpha <= 0) return;  // daytime: nothing to lay over the street
    const dataManager* data = findDataManager();
    const int city = data ? data->position : 0;
    // The layer's content depends on the city alone; the clock changes only its opacity.
    surfaceDay.draw(gfx(), static_cast<std::uint64_t>(city), alpha,
                    [&](platform::Graphics& g) { paintNightLayer(g, sprite, city); });
}

void paintNightLayer(platform::Graphics& g, platform::SpriteId lighting, int city) {
    const double w = g.viewWidth(), h = g.viewHeight();
    g.clearTarget(kNightBlue, 1);
    g.drawSprite(lighting, city, w / 2, h - kLightingAboveBottom);
}
