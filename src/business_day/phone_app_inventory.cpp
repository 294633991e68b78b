// The inventory app: the food on board, kind = row * 3 + column, and the weight limit.
#include <string>

#include "business_day/phone_apps.h"
#include "platform/graphics.h"
#include "state/data_manager.h"

namespace {

constexpr double kColumnStep = 28;
constexpr double kRowStep = 30;
constexpr double kIconTop = -34;
constexpr double kCountBelowIcon = 12;

// White with a one-unit black outline, so the figure reads over any food picture.
void drawOutlined(const PhoneScreenView& v, double x, double y, const std::string& text,
                  platform::HAlign align) {
    constexpr double kOffsets[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& o : kOffsets)
        v.g.drawText(platform::Font::Tiny, x + o[0], y + o[1], text,
                     {.halign = align, .color = platform::kBlack});
    v.g.drawText(platform::Font::Tiny, x, y, text, {.halign = align});
}

}  // namespace

void drawPhoneInventoryApp(const PhoneScreenView& v) {
    const double sx = v.sx, sy = v.sy;
    v.g.drawSprite(v.sprites.appPanel, 1, sx, sy);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const int kind = row * 3 + column;
            const double x = sx + kColumnStep * (column - 1);
            const double y = sy + kIconTop + kRowStep * row;
            v.g.drawSprite(v.sprites.foodIcon, kind, x, y);
            drawOutlined(v, x, y + kCountBelowIcon, std::to_string(v.data.foodSupply[kind]),
                         platform::HAlign::Center);
        }
    // Placed with the rest of the screen, so it slides and follows the room's height too.
    drawOutlined(v, sx + 15, sy - 54, std::to_string(v.data.maxWeight), platform::HAlign::Right);
}
