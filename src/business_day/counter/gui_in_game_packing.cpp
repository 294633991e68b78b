#include "business_day/counter/gui_in_game_packing.h"

#include <algorithm>

#include "business_day/counter/skewer_drawing.h"
#include "business_day/counter/touch_over.h"
#include "business_day/depths.h"
#include "business_day/scene_pause.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/runtime.h"

namespace {
constexpr int kOpenBox = 0;
constexpr int kLid = 1;
constexpr double kPhaseStep = 0.05;
// Twenty steps of 0.05 add up to a hair off 1 in floating point; the phase still ends on the
// twentieth.
constexpr double kPhaseEnd = 1 - 1e-9;
constexpr double kOpenLift = 20;
// The cross fades out over its last frames rather than blinking off.
constexpr int kRefusedFadeFrames = 10;
// The packed skewer stands on the box's floor, 13 below the box's origin (the box reaches 14).
constexpr double kPackedFootInBox = 13;
}  // namespace

guiInGamePacking::guiInGamePacking() {
    depth = depth::kCounter;
    sprite = gfx().sprite("sprInGameGUIPacking");
}

void guiInGamePacking::refuseSkewer() {
    audio().play("sfxDisabled");
    refusedCount = kRefusedFrames;
}

void guiInGamePacking::startPacking(const std::array<int, 4>& soldFood, int soldSauce) {
    animStatus = 1;
    animPhase = {0, 0, 0};
    food = soldFood;
    sauce = soldSauce;
}

void guiInGamePacking::step() {
    if (isScenePaused(phoneManager.get(), popUpQuest.get())) return;
    if (refusedCount > 0) --refusedCount;
    if (animStatus != 0) {
        double& progress = animPhase[animStatus - 1];
        progress += kPhaseStep;
        if (progress >= kPhaseEnd) {
            progress = 0;
            animStatus = animStatus == 3 ? 0 : animStatus + 1;
        }
    }
    depth = animStatus == 3 ? depth::kBehindBottles : depth::kCounter;
}

void guiInGamePacking::draw() {
    auto& g = gfx();
    switch (animStatus) {
        case 0:
            g.drawSprite(sprite, kOpenBox, x, y - (isOpened ? kOpenLift : 0));
            break;
        case 1: {
            const double p = animPhase[0];
            const double boxY = y - kOpenLift;
            g.drawSprite(sprite, kOpenBox, x, boxY);
            drawSkewerPacking(*this, x - 8, boxY + kPackedFootInBox, sauce);
            g.drawSprite(sprite, kLid, x, y - 44 + 24 * p, {.alpha = p});
            break;
        }
        case 2: {
            // The skewer leaves in its box.
            const double p = animPhase[1];
            const double boxY = y - kOpenLift - 48 * p;
            g.drawSprite(sprite, kOpenBox, x, boxY, {.alpha = 1 - p});
            drawSkewerPacking(*this, x - 8, boxY + kPackedFootInBox, sauce, 1 - p);
            g.drawSprite(sprite, kLid, x, boxY, {.alpha = 1 - p});
            break;
        }
        default:
            g.drawSprite(sprite, kOpenBox, x, y + 40 * (1 - animPhase[2]));
            break;
    }
    // Over the box's resting place, whatever the box is doing.
    drawPackingRefusal(x, y, refusedCount);
}

void guiInGamePacking::onTouchHeld(double tx, double ty) {
    isOpened =
        !isScenePaused(phoneManager.get(), popUpQuest.get()) && touchOver(this, tx, ty) ? 1 : 0;
}

void guiInGamePacking::onTouchReleased(double, double) {
    isOpened = 0;
}

void drawPackingRefusal(double x, double y, int framesLeft) {
    if (framesLeft <= 0) return;
    platform::Graphics& g = platform::Runtime::current().gfx();
    g.drawSprite(g.sprite("sprInGameGUIPackingRefused"), 0, x, y,
                 {.alpha = std::min(1.0, framesLeft / double(kRefusedFadeFrames))});
}

void drawSkewerPacking(const guiInGamePacking& box, double x, double y, int sauce, double alpha) {
    // Packed upright in the box, the foods sit closer together than on the grill.
    constexpr double kPackedFoodGap = 4;
    drawSkewerFigure(x, y, box.food, sauce, kPackedFoodGap, nullptr, alpha);
}
