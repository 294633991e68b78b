/*
 * Draws a whole skewer in two passes, the back sprites first and the fronts over them, so the back
 * of one food does not cover the front of its neighbour. Each pass walks the foods through the
 * same helper, which skips empty places. Nothing is kept between calls; the sprites are looked up
 * by name each time.
 */
#include "business_day/counter/skewer_drawing.h"

#include "platform/graphics.h"
#include "platform/runtime.h"

namespace {

constexpr double kFirstFoodHeight = 9;
constexpr double kSauceHeight = 18;

// lookUp fills these by position, so the order of the fields must match the order there.
struct SkewerSprites {
    platform::SpriteId stickBack, stick, foodBack, food, foodTint, sauceBack, sauce;
};

SkewerSprites lookUp(const platform::Graphics& gfx) {
    return {gfx.sprite("sprInGameSkewerStickBack"),    gfx.sprite("sprInGameSkewerStick"),
            gfx.sprite("sprInGameSkewerFoodBack"),     gfx.sprite("sprInGameSkewerFood"),
            gfx.sprite("sprInGameSkewerFoodMultiply"), gfx.sprite("sprInGameSkewerSauceBack"),
            gfx.sprite("sprInGameSkewerSauce")};
}

}  // namespace

void drawSkewerFigure(double x, double y, const std::array<int, 4>& food, int sauce, double foodGap,
                      const SkewerTint* tint, double alpha) {
    platform::Graphics& gfx = platform::Runtime::current().gfx();
    const SkewerSprites s = lookUp(gfx);
    // y grows downward, so higher foods get smaller values: with y = 100 and a gap of 6, foods 0
    // to 3 land at 91, 85, 79 and 73.
    auto foodY = [&](int i) { return y - (kFirstFoodHeight + foodGap * i); };
    auto eachFood = [&](auto&& drawOne) {
        for (int i = 0; i < 4; ++i)
            if (food[i] >= 0) drawOne(food[i], foodY(i));
    };

    const platform::DrawParams faded{.alpha = alpha};
    gfx.drawSprite(s.stickBack, 0, x, y, faded);
    eachFood([&](int kind, double fy) { gfx.drawSprite(s.foodBack, kind, x, fy, faded); });
    if (sauce >= 0) gfx.drawSprite(s.sauceBack, sauce, x, y - kSauceHeight, faded);
    gfx.drawSprite(s.stick, 0, x, y, faded);
    eachFood([&](int kind, double fy) { gfx.drawSprite(s.food, kind, x, fy, faded); });
    if (tint)
        eachFood([&](int kind, double fy) {
            // The two alphas multiply so that the tint fades with the figure: 0.5 on a figure at
            // 0.4 draws at 0.2.
            gfx.drawSprite(s.foodTint, kind, x, fy,
                           {.blend = tint->color, .alpha = tint->alpha * alpha});
        });
    if (sauce >= 0) gfx.drawSprite(s.sauce, sauce, x, y - kSauceHeight, faded);
}
