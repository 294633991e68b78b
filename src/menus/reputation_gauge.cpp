#include "menus/reputation_gauge.h"

#include "platform/graphics.h"
#include "platform/runtime.h"

void drawReputationGauge(int style, double value, double x, double y) {
    const double length = value * (style == 0 ? 0.48 : 0.5) - 1;
    if (length < 1) return;
    auto& g = platform::Runtime::current().gfx();
    const platform::SpriteId bar = g.sprite("sprMainPopUpReputationGaugeBar");
    g.drawSprite(bar, 0, x, y);
    g.drawSprite(bar, 2, x + length, y);
    g.drawSprite(bar, 1, x + 1, y, {.xscale = length - 1});
}
