/*
 * Describes both files as lists of keys, each tying a section and key name to a field of the
 * record, a default and a range. The same list serves writing and reading, so a key added here is
 * saved, loaded and clamped without further code. The entries hold pointers into the record they
 * were built from, so a list must not be used after that record is gone.
 */
#include "state/save_layout.h"

#include <string>

#include "state/data_manager.h"
#include "state/saturating.h"

namespace {

// The largest 32-bit int, which keeps a clamped value within what the cast to an int field can
// hold.
constexpr double kNoLimit = 2147483647.0;
// Seconds since 1970 that a double still holds exactly, far beyond any clock.
constexpr double kLatestTimestamp = 9'007'199'254'740'991.0;

// indexed("foodSupply", 2) gives "foodSupply[2]"; the brackets are plain characters of the key.
std::string indexed(const char* name, int i) {
    return std::string(name) + "[" + std::to_string(i) + "]";
}

}  // namespace

std::vector<SaveKey> saveLayout(dataManager& d) {
    std::vector<SaveKey> k;
    // The field's pointer type picks the variant's alternative, and that in turn decides whether a
    // loaded value is rounded: an int or a 64-bit field is, a double is not.
    auto number = [&](const char* section, std::string key, auto* field, double def, double lo,
                      double hi) {
        k.push_back({section, std::move(key), field, def, lo, hi, {}});
    };
    auto text = [&](const char* section, const char* key, std::string* field, const char* def) {
        k.push_back({section, key, field, 0, 0, 0, def});
    };
    // This default has to match kDefaultPlayerName, because applySaveText leaves a name equal to
    // that constant uncut.
    text("CharacterSetting", "stringName", &d.stringName, "Default Name");
    text("CharacterSetting", "gender", &d.gender, "MALE");
    number("Date", "year", &d.year, 0, 0, kNoLimit);
    // A stored month of 15 loads as 12 and counts as one repair; a missing one loads as 3 and
    // counts as none.
    number("Date", "month", &d.month, 3, 1, 12);
    number("Date", "day", &d.day, 1, 1, 7);
    number("InGameSetting", "position", &d.position, 0, 0, kCityCount - 1);
    number("InGameSetting", "currency", &d.currency, 0, 0, kMaxCurrency);
    for (int i = 0; i < kAchievementCount; ++i)
        number("AchievementStates", indexed("achievementState", i), &d.achievementState[i], 0, 0,
               3);
    number("StatisticsStats", "skewerSelled", &d.skewerSelled, 0, 0, kNoLimit);
    number("StatisticsStats", "foodPurchased", &d.foodPurchased, 0, 0, kNoLimit);
    number("StatisticsStats", "subQuestCleared", &d.subQuestCleared, 0, 0, kNoLimit);
    number("StatisticsStats", "twitterAccessed", &d.twitterAccessed, 0, 0, 1);
    // A missing vehicle level reads as 0 and is then lifted to the lowest real level, 1.
    number("UpgradeStates", indexed("upgradeState", 0), &d.upgradeState[0], 0, 1, 4);
    for (int i = 1; i < kUpgradeSlotCount; ++i)
        number("UpgradeStates", indexed("upgradeState", i), &d.upgradeState[i], 0, 0, 4);
    number("Quest", "mainQuestNumber", &d.mainQuestNumber, 3, 0, 12);
    // Quest numbers start at 0, so -1 marks an empty slot. A missing key must give -1, or loading
    // would start sub-quest 0.
    number("Quest", indexed("subQuestNumber", 0), &d.subQuestNumber[0], -1, -1, 17);
    number("Quest", indexed("subQuestNumber", 1), &d.subQuestNumber[1], -1, -1, 17);
    number("Quest", "mainQuestCurrentValue", &d.mainQuestCurrentValue, 0, 0, kNoLimit);
    number("Quest", indexed("subQuestCurrentValue", 0), &d.subQuestCurrentValue[0], 0, 0, kNoLimit);
    number("Quest", indexed("subQuestCurrentValue", 1), &d.subQuestCurrentValue[1], 0, 0, kNoLimit);
    for (int i = 0; i < kFoodKindCount; ++i)
        number("FoodSupply", indexed("foodSupply", i), &d.foodSupply[i], 0, 0, kMaxFoodStock);
    for (int i = 0; i < kCityCount; ++i)
        number("CitySetting", indexed("reputation", i), &d.reputation[i], 0, 0, 100);
    // The city comes first in both the key and the array, though the day is the outer loop: city 2
    // on day 0 is "weather[2, 0]".
    for (int day = 0; day < kForecastDays; ++day)
        for (int city = 0; city < kCityCount; ++city)
            number("CitySetting",
                   "weather[" + std::to_string(city) + ", " + std::to_string(day) + "]",
                   &d.weather[city][day], 0, 0, 3);
    for (int i = 0; i < kCityCount; ++i)
        number("FoodEnabled", indexed("cityEnabled", i), &d.cityEnabled[i], 0, 0, 1);
    // The top of the range is 1439, the last minute of a day counted from 0.
    number("RewardedAds", "dateGetRewards", &d.dateGetRewards, 0, -1, 23 * 60 + 59);
    // Older files hold only the minute above; without this key there is no wait.
    number("RewardedAds", "timeGetRewards", &d.timeGetRewards, 0, -1, kLatestTimestamp);
    return k;
}

// These fields have a list of their own because the settings are stored apart from the progress,
// so loading a save leaves the volumes and the language alone.
std::vector<SaveKey> settingsLayout(dataManager& d) {
    return {
        {"Volume", "volumeMusic", &d.volumeMusic, 2, 0, 5, {}},
        {"Volume", "volumeSound", &d.volumeSound, 4, 0, 5, {}},
        {"Language", "language", &d.language, 0, 0, 1, {}},
    };
}
