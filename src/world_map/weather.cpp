#include "world_map/weather.h"

#include <array>

#include "platform/runtime.h"
#include "state/data_manager.h"
#include "state/game_types.h"
#include "state/record_duties.h"

namespace {

// A season's odds for one city: each band covers the draws up to its bound, in order.
struct Band {
    int upTo;
    int code;
};
using SeasonOdds = std::array<Band, 4>;  // unused bands repeat the last one

constexpr SeasonOdds kClearCloudyRain{{{49, 0}, {74, 1}, {100, 2}, {100, 2}}};
constexpr SeasonOdds kSummer69{{{69, 0}, {100, 2}, {100, 2}, {100, 2}}};
constexpr SeasonOdds kSummer79{{{79, 0}, {100, 2}, {100, 2}, {100, 2}}};
constexpr SeasonOdds kGreyAutumn{{{24, 0}, {74, 1}, {100, 2}, {100, 2}}};
constexpr SeasonOdds kSnowyWinter{{{32, 0}, {65, 1}, {100, 3}, {100, 3}}};
constexpr SeasonOdds kFair{{{59, 0}, {79, 1}, {100, 2}, {100, 2}}};
constexpr SeasonOdds kNorthern{{{24, 0}, {49, 1}, {74, 2}, {100, 3}}};

// By city, then season (spring, summer, autumn, winter).
constexpr std::array<std::array<SeasonOdds, 4>, kCityCount> kWeatherOdds{{
    {kClearCloudyRain, kSummer69, kGreyAutumn, kSnowyWinter},       // Aisenfelde
    {kClearCloudyRain, kSummer69, kClearCloudyRain, kSnowyWinter},  // Bradfield
    {kClearCloudyRain, kSummer79, kClearCloudyRain, kFair},         // St.Chauvalis
    {kClearCloudyRain, kSummer69, kGreyAutumn, kSnowyWinter},       // Chillwood
    {kFair, kSummer79, kFair, kClearCloudyRain},                    // Hernovah
    {kClearCloudyRain, kSummer69, kGreyAutumn, kSnowyWinter},       // Chalestone
    {kNorthern, SeasonOdds{{{34, 0}, {79, 1}, {100, 2}, {100, 2}}}, kNorthern,
     SeasonOdds{{{24, 0}, {49, 1}, {100, 3}, {100, 3}}}},    // Hygenstad
    {kClearCloudyRain, kSummer79, kClearCloudyRain, kFair},  // Monteverdio
    {kNorthern, SeasonOdds{{{34, 0}, {59, 1}, {100, 2}, {100, 2}}}, kNorthern,
     SeasonOdds{{{24, 0}, {49, 1}, {59, 2}, {100, 3}}}},  // Richshire
}};

}  // namespace

int getSeason(int month) {
    if (month >= 3 && month <= 5) return 0;
    if (month >= 6 && month <= 8) return 1;
    if (month >= 9 && month <= 11) return 2;
    return 3;
}

int weatherForDraw(int city, int month, int r) {
    if (city < 0 || city >= kCityCount) return 0;
    for (const Band& b : kWeatherOdds[city][getSeason(month)])
        if (r <= b.upTo) return b.code;
    return kWeatherOdds[city][getSeason(month)][3].code;
}

int getRandomWeatherStatus(int city) {
    // The run's one seeded generator serves here too, so a seeded run repeats its weather.
    auto& rt = platform::Runtime::current();
    const dataManager* data = findDataManager();
    return weatherForDraw(city, data ? data->month : 3, rt.random().range(0, 100));
}

void changeWeatherByDate() {
    dataManager* data = findDataManager();
    if (!data) return;
    for (int city = 0; city < kCityCount; ++city) {
        auto& days = data->weather[city];
        for (int d = 0; d < 4; ++d) days[d] = days[d + 1];
        days[4] = getRandomWeatherStatus(city);
    }
}

void registerWeatherDuty() {
    recordDuties().drawWeather = getRandomWeatherStatus;
}
