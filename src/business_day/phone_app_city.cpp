// The city app: where the truck stands today, its weather and its street's figures.
#include <string>

#include "business_day/phone_apps.h"
#include "business_day/sys_in_game_statistics_manager.h"
#include "platform/graphics.h"
#include "state/data_manager.h"

void drawPhoneCityApp(const PhoneScreenView& v) {
    const double sx = v.sx, sy = v.sy;
    const int city = phoneCity(v.data);
    v.g.drawSprite(v.sprites.appPanel, 3, sx, sy);
    // A city's home food has the city's number.
    v.g.drawSprite(v.sprites.foodIcon, city, sx - 30, sy - 52);
    v.g.drawSprite(v.sprites.weather, v.data.weather[city][0], sx + 10, sy - 38);
    v.g.drawSprite(v.sprites.cityMap, city, sx, sy - 18);
    v.g.drawSprite(v.sprites.mapMarker, city, sx, sy - 18);
    drawPhoneCityNameAndGauge(v, sx - 28, sy + 6);
    const int personCount = v.stats ? v.stats->personCount : 0;
    const int orders = v.stats ? v.stats->receivedOrderCount : 0;
    drawPhoneFigure(v, sx + 40, sy + 34, std::to_string(personCount), platform::kBlack);
    drawPhoneFigure(v, sx + 40, sy + 48, std::to_string(orders), platform::kBlack);
}
