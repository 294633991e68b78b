/*
 * Runs an achievement banner through its life, using two counters as a clock: baseAlpha fades the
 * whole banner and glazierAlpha the shine over it. Both also run below zero, where drawing treats
 * them as invisible, which gives pauses without a separate timer.
 */
#include "progress/banners/global_alarm_achievement.h"

#include <algorithm>

#include "platform/graphics.h"
#include "progress/achievement_checks.h"
#include "progress/banners/alarm_strings.h"

namespace {

// How far the banner fades out: it stays invisible for as long again before it leaves.
constexpr double kFadeOutEnd = -20;
// The developer's page turns from its one goal straight to the gold frame.
constexpr int kDeveloperPageReveal = 3;

}  // namespace

globalAlarmAchievement::globalAlarmAchievement()
    : badge_(gfx().sprite("sprGlobalAlarmAchievement")),
      highlight_(gfx().sprite("sprGlobalAlarmHighlight")),
      glazier_(gfx().sprite("sprGlobalAlarmGlazier")) {}

void globalAlarmAchievement::step() {
    followRoom();
    moveTowardsRow();
    stepLife();
}

// The frames add up as 20 to fade in, 20 for the shine to rise from -10 to 10, 1 for the reveal,
// 20 for the shine to fall, 40 from 20 down to -20, and 1 to leave: 102.
void globalAlarmAchievement::stepLife() {
    if (achievementState == 0) {
        if (baseAlpha < baseAlphaLimit) {
            ++baseAlpha;
        } else if (glazierAlpha < glazierAlphaLimit) {
            ++glazierAlpha;
        } else {
            // The level changes while the shine is at full opacity. A first level is raised with 1
            // and turns to 2, so its text moves from level 0 to level 1.
            achievementState = 1;
            achievementLevel +=
                achievementNumber == achievement::kDeveloperPage ? kDeveloperPageReveal : 1;
        }
        return;
    }
    if (glazierAlpha > -glazierAlphaLimit) {
        --glazierAlpha;
    } else if (baseAlpha > kFadeOutEnd) {
        --baseAlpha;
    } else {
        leaveAlarmStack();
    }
}

void globalAlarmAchievement::draw() {
    const double a = std::max(0.0, baseAlpha) / baseAlphaLimit;
    const double g = std::max(0.0, glazierAlpha) / glazierAlphaLimit;
    auto& gr = gfx();
    gr.drawSprite(badge_, achievementLevel, x, y, {.alpha = a});
    gr.drawSprite(highlight_, 0, x, y, {.alpha = getHighlightAlphaByLevel(achievementLevel) * a});
    const int textLevel =
        achievementNumber == achievement::kDeveloperPage ? achievementLevel : achievementLevel - 1;
    drawAchievementString(x, y - 2, achievementNumber, textLevel, a);
    gr.drawSprite(glazier_, 0, x, y, {.alpha = g});
}
