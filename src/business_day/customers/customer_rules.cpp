/*
 * Turns the saved state into the numbers that steer the people in the street: how likely one buys,
 * how long one waits, where a quest person comes from and which figure is drawn. Nothing is stored
 * here, so a changed reputation or upgrade counts from the next call.
 */
#include "business_day/customers/customer_rules.h"

#include <algorithm>
#include <array>

#include "platform/runtime.h"
#include "state/data_manager.h"

namespace {

// How eager people are to buy in each weather (clear, cloudy, rain, snow).
constexpr std::array<double, 4> kWeatherFactor{1.0, 0.9, 0.6, 0.75};

// The gender of the figure each city's quest person wears.
constexpr std::array<int, kCityCount> kQuestPersonGender{0, 1, 1, 1, 0, 1, 0, 0, 1};

constexpr int kPatiencePerLevel = 640;
constexpr int kPatiencePerCounterUpgrade = 160;

int currentCity(const dataManager& data) {
    return std::clamp(data.position, 0, kCityCount - 1);
}

}  // namespace

// Reputation 40 in rain gives (25 + 30) * 0.6 = 33.
double getCustomerChance() {
    const dataManager* data = findDataManager();
    if (!data) return 0;
    const int city = currentCity(*data);
    const int weather = std::clamp(data->weather[city][0], 0, 3);
    return (25 + 0.75 * data->reputation[city]) * kWeatherFactor[weather];
}

// Without upgrades the levels fall at 640, 1280 and 1920 frames; counter level 2 moves each back
// by 320.
int getWaitingTime(int n) {
    const dataManager* data = findDataManager();
    const int counter = data ? data->upgradeState[kUpgradeCounter] : 0;
    return n * kPatiencePerLevel + kPatiencePerCounterUpgrade * counter;
}

int getUnlockedPersonQuest() {
    const dataManager* data = findDataManager();
    if (!data) return 0;
    const int licensed =
        static_cast<int>(std::count(data->cityEnabled.begin(), data->cityEnabled.end(), 1));
    if (licensed == 0) return currentCity(*data);
    int r = platform::Runtime::current().random().range(0, licensed - 1);
    // r counts down over licensed cities only: with 0, 3 and 5 licensed, r = 1 returns 3.
    for (int city = 0; city < kCityCount; ++city)
        if (data->cityEnabled[city] == 1 && r-- == 0) return city;
    return currentCity(*data);
}

// Quest index 7 means city 3, direction 1, and becomes 3 * 4 + 1 * 2 + 1 = 15.
int getSpriteIndexInGamePerson(int hasQuest, int index) {
    if (hasQuest != 1) return index;
    const int city = std::clamp(index / 2, 0, kCityCount - 1);
    const int direction = index % 2;
    return city * 4 + kQuestPersonGender[city] * 2 + direction;
}
