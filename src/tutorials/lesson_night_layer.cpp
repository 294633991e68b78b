#include "tutorials/lesson_night_layer.h"

#include "business_day/bg_in_game_day_night.h"
#include "platform/runtime.h"

namespace {

constexpr platform::Color kNightBlue{0, 51, 102};
constexpr double kLightingAboveBottom = 78;

}  // namespace

LessonNightLayer::~LessonNightLayer() {
    if (surface_ == platform::kNoSurface || !platform::Runtime::hasCurrent()) return;
    auto& g = platform::Runtime::current().gfx();
    if (g.surfaceExists(surface_)) g.freeSurface(surface_);
}

void LessonNightLayer::draw(int minuteOfDay, int city) {
    const double alpha = getAlphaByTimer(minuteOfDay);
    if (alpha <= 0) return;
    auto& rt = platform::Runtime::current();
    auto& g = rt.gfx();
    const double w = rt.roomWidth(), h = rt.roomHeight();
    if (surface_ == platform::kNoSurface || !g.surfaceExists(surface_))
        surface_ = g.createSurface(w, h);
    g.setTarget(surface_);
    g.clearTarget(kNightBlue, 1);
    g.drawSprite(g.sprite("sprInGameBackgroundLighting"), city, w / 2, h - kLightingAboveBottom);
    g.setTarget(platform::kNoSurface);
    g.drawSurface(surface_, 0, 0, alpha);
}
