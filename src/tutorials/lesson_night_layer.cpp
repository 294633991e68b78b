/*
 * Lays the night over a lesson's street, taking its opacity from the clock.
 */
#include "tutorials/lesson_night_layer.h"

#include "business_day/scenery/bg_in_game_day_night.h"
#include "platform/runtime.h"

void LessonNightLayer::draw(int minuteOfDay, int city) {
    const double alpha = getAlphaByTimer(minuteOfDay);
    if (alpha <= 0) return;
    auto& g = platform::Runtime::current().gfx();
    const platform::SpriteId lighting = g.sprite("sprInGameBackgroundLighting");
    // The city is the cache key; the changing opacity is passed separately.
    layer_.draw(g, static_cast<std::uint64_t>(city), alpha,
                [&](platform::Graphics& target) { paintNightLayer(target, lighting, city); });
}
