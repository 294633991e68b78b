/*
 * Shows a warning banner whose single counter, baseAlpha, climbs from the negative hold value set
 * by its creator up to the limit, then takes the banner off the stack.
 */
#include "progress/banners/global_alarm_warning.h"

#include "platform/graphics.h"
#include "progress/banners/alarm_strings.h"

namespace {

constexpr double kHighlightAlpha = 96.0 / 255;

}  // namespace

globalAlarmWarning::globalAlarmWarning()
    : badge_(gfx().sprite("sprGlobalAlarmWarning")),
      highlight_(gfx().sprite("sprGlobalAlarmHighlight")) {}

void globalAlarmWarning::step() {
    followRoom();
    moveTowardsRow();
    // The second call doubles the climb to 4 units a frame, so a 24 unit row takes 6 frames.
    moveTowardsRow();
    if (baseAlpha >= baseAlphaLimit) {
        leaveAlarmStack();
    } else {
        ++baseAlpha;
    }
}

void globalAlarmWarning::draw() {
    // Full strength through the hold, then falling: at 10 of 20 the opacity is 0.5.
    const double w = baseAlpha <= 0 ? 1 : (baseAlphaLimit - baseAlpha) / baseAlphaLimit;
    auto& g = gfx();
    g.drawSprite(badge_, warningState, x, y, {.alpha = w});
    g.drawSprite(highlight_, 0, x, y, {.alpha = kHighlightAlpha * w});
    drawWarningString(x, y - 2, warningState, w);
}
