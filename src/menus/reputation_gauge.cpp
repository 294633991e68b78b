/*
 * Turns a reputation into a bar length and draws the bar from three frames of one sprite: 0 at the
 * left end, 2 at the right, 1 stretched between.
 */
#include "menus/reputation_gauge.h"

#include "platform/graphics.h"
#include "platform/runtime.h"

namespace {

constexpr double kNarrowUnitsPerPoint = 0.48;
constexpr double kWideUnitsPerPoint = 0.5;

}  // namespace

double getReputationGaugeLength(int style, double value) {
    const double perPoint =
        style == kReputationGaugeNarrow ? kNarrowUnitsPerPoint : kWideUnitsPerPoint;
    // A value of 100 gives 47 units on the narrow gauge and 49 on the wide.
    return value * perPoint - 1;
}

void drawReputationGauge(int style, double value, double x, double y) {
    const double length = getReputationGaugeLength(style, value);
    // On the wide gauge this leaves out values below 4.
    if (length < 1) return;
    auto& g = platform::Runtime::current().gfx();
    const platform::SpriteId bar = g.sprite("sprMainPopUpReputationGaugeBar");
    g.drawSprite(bar, 0, x, y);
    g.drawSprite(bar, 2, x + length, y);
    g.drawSprite(bar, 1, x + 1, y, {.xscale = length - 1});
}
