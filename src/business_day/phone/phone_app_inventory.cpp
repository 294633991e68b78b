// The inventory app: the food on board, kind = row * 3 + column, and the weight limit.
#include <string>

#include "business_day/phone/phone_apps.h"
#include "business_day/phone/sys_in_game_phone_manager.h"
#include "platform/graphics.h"
#include "state/data_manager.h"

namespace {

// The grid's cells are 30 wide and 33 high; the food's picture fills the upper part of a cell and
// the count sits on the light strip along its bottom.
constexpr double kCellLeft = -47;
constexpr double kCellTop = -40;
constexpr double kColumnStep = 32;
constexpr double kRowStep = 35;
constexpr double kCellMiddle = 15;
constexpr double kPictureMiddle = 11;
constexpr double kCountMiddle = 26.5;
// The weight limit, right-aligned in the row above the grid, after the weight pictogram.
constexpr PhoneOffset kWeight{15, -49};

}  // namespace

void drawPhoneInventoryApp(const PhoneScreenView& v) {
    const double sx = v.sx, sy = v.sy;
    const platform::TextStyle count{.halign = platform::HAlign::Center,
                                    .valign = platform::VAlign::Middle,
                                    .color = platform::kBlack};
    v.g.drawSprite(v.sprites.appPanel, kPhoneInventory, sx, sy);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const int kind = row * 3 + column;
            const double x = sx + kCellLeft + kColumnStep * column + kCellMiddle;
            const double top = sy + kCellTop + kRowStep * row;
            v.g.drawSprite(v.sprites.foodIcon, kind, x, top + kPictureMiddle);
            v.g.drawText(platform::Font::Tiny, x, top + kCountMiddle,
                         std::to_string(v.data.foodSupply[kind]), count);
        }
    // Placed with the rest of the screen, so it slides and follows the room's height too.
    drawPhoneFigure(v, sx + kWeight.x, sy + kWeight.y, std::to_string(v.data.maxWeight),
                    platform::kBlack);
}
