// The phone's home screen: the date, the city and its weather, and the six app icons.
#include <cmath>
#include <string>

#include "business_day/phone/phone_apps.h"
#include "business_day/phone/phone_clock.h"
#include "business_day/phone/phone_layout.h"
#include "business_day/sys_in_game.h"
#include "platform/graphics.h"
#include "state/data_manager.h"
#include "text/calendar_names.h"
#include "text/city_names.h"

namespace {

// Room left for the city's name before the weather icon's picture, and for the reputation after it.
constexpr double kNameWidth = 47;
constexpr double kReputationWidth = 19;

platform::Rect appIconRect(const PhoneTouch& t, int row, int column) {
    using namespace phone_layout;
    return platform::Rect::fromSize(t.sx + kAppIconsLeft + kAppIconWidth * column,
                                    t.sy + kAppIconsTop + kAppIconHeight * row, kAppIconWidth,
                                    kAppIconHeight);
}

}  // namespace

int phoneAppAt(const PhoneTouch& t) {
    using namespace phone_layout;
    for (int row = 0; row < kAppRows; ++row)
        for (int column = 0; column < kAppColumns; ++column)
            if (platform::strictlyInside(appIconRect(t, row, column), t.x, t.y))
                return row * kAppColumns + column;
    return -1;
}

void drawPhoneHomeScreen(const PhoneScreenView& v) {
    using namespace phone_layout;
    const dataManager& d = v.data;
    const int city = phoneCity(d);
    const double sx = v.sx, sy = v.sy;
    v.g.drawSprite(v.sprites.weather, d.weather[city][0], sx + 10, sy - 30);
    for (int row = 0; row < kAppRows; ++row)
        for (int column = 0; column < kAppColumns; ++column)
            v.g.drawSprite(v.sprites.appIcon, row * kAppColumns + column,
                           sx + kAppIconWidth * (column - 1),
                           sy + kAppIconsTop + kAppIconHeight * row);

    const platform::TextStyle black{.color = platform::kBlack};
    platform::TextStyle right = black;
    right.halign = platform::HAlign::Right;
    // The city's row is shared by the name, the weather icon and the reputation; the longer names
    // and "100%" are made a little smaller rather than run into the icon.
    drawPhoneTinyFitting(v, sx + 42, sy - 32, std::to_string(std::lround(d.reputation[city])) + "%",
                         kReputationWidth, right);
    drawPhoneTinyFitting(v, sx - 37, sy - 32,
                         std::string(getDestinationNameLarge(d.language, city)), kNameWidth, black);
    v.g.drawText(platform::Font::Tiny, sx - 43, sy - 43,
                 getPhoneMonthLine(d.language, d.year, d.month), black);
    v.g.drawText(platform::Font::Tiny, sx - 43, sy - 51,
                 std::string(getDayStringFullLarge(d.language, d.day)), black);
    if (v.controller) {
        platform::TextStyle large = black;
        large.scale = 2;
        v.g.drawText(platform::Font::Tiny, sx - 44, sy - 69,
                     phoneClockText(v.controller->hour, v.controller->minute), large);
    }
}
