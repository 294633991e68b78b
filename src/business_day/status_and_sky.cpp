// The status bar, the night layer and the weather; their full behaviour arrives with the
// scenery work, the fields and places are already the real ones.
#include <algorithm>

#include "business_day/bg_in_game_day_night.h"
#include "business_day/bg_in_game_weather.h"
#include "business_day/depths.h"
#include "business_day/gui_in_game_status_bar.h"
#include "platform/graphics.h"
#include "state/data_manager.h"

guiInGameStatusBar::guiInGameStatusBar() {
    depth = depth::kTopBar;
    sprite = gfx().sprite("sprInGameGUIStatusBar");
    if (const dataManager* data = findDataManager()) tempCurrency = postCurrency = data->currency;
}
void guiInGameStatusBar::step() {}
void guiInGameStatusBar::draw() {}

bgInGameDayNight::bgInGameDayNight() {
    depth = depth::kNight;
}
void bgInGameDayNight::draw() {}

bgInGameWeather::bgInGameWeather() {
    depth = depth::kWeather;
    if (const dataManager* data = findDataManager())
        weatherStatus = data->weather[std::clamp(data->position, 0, kCityCount - 1)][0];
}
void bgInGameWeather::step() {}
void bgInGameWeather::draw() {}
