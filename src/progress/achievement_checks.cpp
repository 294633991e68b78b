#include "progress/achievement_checks.h"

#include <algorithm>
#include <array>

#include "progress/banners/notification_requests.h"
#include "state/data_manager.h"

namespace {

// A city is famed for the trophy only at full reputation.
constexpr double kTrophyFameReputation = 100;

int countCities(const dataManager& d, bool (*counts)(const dataManager&, int)) {
    int n = 0;
    for (int city = 0; city < kCityCount; ++city) n += counts(d, city) ? 1 : 0;
    return n;
}

using Measure = int (*)(const dataManager&);

struct AchievementRule {
    Measure measure;
    std::array<int, 3> thresholds;  // bronze, silver, gold
};

// The trophy texts name these same goals.
constexpr std::array<AchievementRule, 9> kRules{{
    {[](const dataManager& d) { return d.mainQuestNumber; }, {3, 6, 12}},
    {[](const dataManager& d) { return d.subQuestCleared; }, {5, 10, 20}},
    {[](const dataManager& d) { return d.skewerSelled; }, {25, 50, 100}},
    {[](const dataManager& d) {
         return countCities(d, [](const dataManager& r, int c) {
             return r.reputation[c] >= kTrophyFameReputation;
         });
     },
     {3, 6, 9}},
    {[](const dataManager& d) {
         return countCities(d, [](const dataManager& r, int c) { return r.cityEnabled[c] == 1; });
     },
     {5, 7, 9}},
    {[](const dataManager& d) { return d.foodPurchased; }, {100, 200, 400}},
    {[](const dataManager&) { return checkAchievementTrophy(); }, {6, 6, 6}},
    {[](const dataManager& d) { return d.upgradeState[kUpgradeVehicle]; }, {2, 3, 4}},
    {[](const dataManager& d) {
         int sum = 0;
         for (int slot = kUpgradeStorage; slot < kUpgradeSlotCount; ++slot)
             sum += d.upgradeState[slot];
         return sum;
     },
     {4, 8, 16}},
}};

// Every level earned anywhere may complete the trophy count, so the trophy achievement is tested
// right after it: after the value is set (the developer's page's gold counts at once) and
// whether or not a banner could be shown. Its own levels test it again, so one earned level can
// bring a run of trophies.
void checkTrophiesAfterALevel() {
    checkAchievementAccomplished(achievement::kTrophies);
}

// The developer's page gives its gold at once; its banner shows the goal before the reveal.
void checkDeveloperPage(dataManager& data) {
    int& value = data.achievementState[achievement::kDeveloperPage];
    if (value != 0 || data.twitterAccessed != 1) return;
    createAchievementAlarm(achievement::kDeveloperPage, 0);
    value = achievement::kGold;
    checkTrophiesAfterALevel();
}

}  // namespace

int getAchievementThreshold(int achievementNumber, int level) {
    if (achievementNumber < 0 || achievementNumber >= static_cast<int>(kRules.size())) return -1;
    if (level < 1 || level > achievement::kGold) return -1;
    return kRules[achievementNumber].thresholds[level - 1];
}

int checkAchievementTrophy() {
    const dataManager* data = findDataManager();
    if (!data) return 0;
    const int own = data->achievementState[achievement::kTrophies];
    return static_cast<int>(std::count_if(data->achievementState.begin(),
                                          data->achievementState.end(),
                                          [own](int v) { return v > own; }));
}

void checkAchievementAccomplished(int achievementNumber) {
    dataManager* data = findDataManager();
    if (!data) return;
    if (achievementNumber == achievement::kDeveloperPage) {
        checkDeveloperPage(*data);
        return;
    }
    if (achievementNumber < 0 || achievementNumber >= static_cast<int>(kRules.size())) return;
    const AchievementRule& rule = kRules[achievementNumber];
    const int value = data->achievementState[achievementNumber];
    if (value < 0 || value >= achievement::kGold) return;
    // One level per test, even when the measure already passes a higher threshold.
    if (rule.measure(*data) < rule.thresholds[value]) return;
    data->achievementState[achievementNumber] = value + 1;
    createAchievementAlarm(achievementNumber, value + 1);
    checkTrophiesAfterALevel();
}
