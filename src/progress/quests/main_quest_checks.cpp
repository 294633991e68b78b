/*
 * Keeps the current main quest's progress value up to date. A check names a quest and has no
 * effect unless that quest is the current one; two quests then gain one per call, while the later
 * ones overwrite the value with a fresh measurement of the record. The measured quests are checked
 * through the duty registered at the end, which the record runs in its step.
 */
#include "progress/quests/main_quest_checks.h"

#include <algorithm>
#include <array>

#include "state/data_manager.h"
#include "state/record_duties.h"

namespace {

// Quests 2 and 3 count events; 4 to 11 are read off the record.
constexpr int kFirstCounterQuest = 2;
constexpr int kLastCounterQuest = 3;
constexpr int kFirstStateQuest = 4;
// Quests 8 and 11 call a city famed well before the 100 of the trophy.
constexpr double kQuestFameReputation = 75;
constexpr int kSilver = 2;

int partsUpgradedOnce(const dataManager& d) {
    // Slots before kUpgradeStorage are left out; levels 2, 0, 1, 3 from there on give 3 here,
    // while partLevels adds them up to 6.
    return static_cast<int>(std::count_if(d.upgradeState.begin() + kUpgradeStorage,
                                          d.upgradeState.end(), [](int l) { return l >= 1; }));
}
int vehicleLevel(const dataManager& d) {
    return d.upgradeState[kUpgradeVehicle];
}
int licensedCities(const dataManager& d) {
    return static_cast<int>(std::count(d.cityEnabled.begin(), d.cityEnabled.end(), 1));
}
// The social-media trophy goes straight to gold, so it is left out.
int silverTrophies(const dataManager& d) {
    return static_cast<int>(std::count_if(d.achievementState.begin(), d.achievementState.end() - 1,
                                          [](int v) { return v >= kSilver; }));
}
int famedCities(const dataManager& d) {
    return static_cast<int>(std::count_if(d.reputation.begin(), d.reputation.end(),
                                          [](double r) { return r >= kQuestFameReputation; }));
}
int partLevels(const dataManager& d) {
    int sum = 0;
    for (int slot = kUpgradeStorage; slot < kUpgradeSlotCount; ++slot) sum += d.upgradeState[slot];
    return sum;
}

using Measure = int (*)(const dataManager&);
constexpr std::array<Measure, 8> kStateMeasures{
    partsUpgradedOnce,  // 4
    vehicleLevel,       // 5
    licensedCities,     // 6
    silverTrophies,     // 7
    famedCities,        // 8
    partLevels,         // 9
    licensedCities,     // 10
    famedCities,        // 11
};

}  // namespace

void checkMainQuestAccomplished(int questNumber) {
    dataManager* data = findDataManager();
    if (!data || data->mainQuestNumber != questNumber) return;
    if (questNumber >= kFirstCounterQuest && questNumber <= kLastCounterQuest) {
        // Each call counts as one event, so these quests must be checked once per event and not
        // every frame.
        data->mainQuestCurrentValue += 1;
        return;
    }
    // The table starts at quest 4, so quest 9 gives index 5, partLevels. Quests 0 and 1 come out
    // negative and 12 gives 8, past the end; their value stays as it is.
    const int state = questNumber - kFirstStateQuest;
    if (state >= 0 && state < static_cast<int>(kStateMeasures.size()))
        data->mainQuestCurrentValue = kStateMeasures[state](*data);
}

void checkStateMainQuests(dataManager&) {
    for (int quest = 4; quest <= 11; ++quest) checkMainQuestAccomplished(quest);
}

void registerMainQuestDuty() {
    recordDuties().checkStateMainQuests = checkStateMainQuests;
}
