// The city app: where the truck stands today, its weather and its street's figures.
#include <string>

#include "business_day/phone/phone_apps.h"
#include "business_day/phone/sys_in_game_phone_manager.h"
#include "business_day/sys_in_game_statistics_manager.h"
#include "platform/graphics.h"
#include "state/data_manager.h"

namespace {

// From the top: the town's map with its badge in the middle, the name over the reputation gauge,
// the town's own food and today's weather side by side, then the people who passed and the
// orders, each figure right-aligned at the row's right end.
constexpr PhoneOffset kMap{-48, -54};
constexpr PhoneOffset kMarker{0, -33};
constexpr PhoneOffset kName{-45, -7};
constexpr PhoneOffset kFood{-20, 26};
constexpr PhoneOffset kWeather{24, 20};
constexpr double kFigureRight = 44;
constexpr double kPeopleMiddle = 46.5;
constexpr double kOrdersMiddle = 61.5;

}  // namespace

void drawPhoneCityApp(const PhoneScreenView& v) {
    const double sx = v.sx, sy = v.sy;
    const int city = phoneCity(v.data);
    v.g.drawSprite(v.sprites.appPanel, kPhoneCity, sx, sy);
    v.g.drawSprite(v.sprites.cityMap, city, sx + kMap.x, sy + kMap.y);
    v.g.drawSprite(v.sprites.mapMarker, city, sx + kMarker.x, sy + kMarker.y);
    drawPhoneCityNameAndGauge(v, sx + kName.x, sy + kName.y);
    // A city's home food has the city's number.
    v.g.drawSprite(v.sprites.foodIcon, city, sx + kFood.x, sy + kFood.y);
    v.g.drawSprite(v.sprites.weather, v.data.weather[city][0], sx + kWeather.x, sy + kWeather.y);
    const int personCount = v.stats ? v.stats->personCount : 0;
    const int orders = v.stats ? v.stats->receivedOrderCount : 0;
    drawPhoneFigure(v, sx + kFigureRight, sy + kPeopleMiddle, std::to_string(personCount),
                    platform::kBlack);
    drawPhoneFigure(v, sx + kFigureRight, sy + kOrdersMiddle, std::to_string(orders),
                    platform::kBlack);
}
