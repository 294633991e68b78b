/*
 * Holds the game's record: it sets the new-game values, decides after loading whether to keep the
 * record or start afresh, and finds or creates the instance. Work done elsewhere is reached
 * through the functions in recordDuties, each tested before its call, so an unset one is skipped.
 * The weather draw must be registered before the record is created to take part in its first
 * values.
 */
#include "state/data_manager.h"

#include "platform/runtime.h"
#include "state/record_duties.h"
#include "state/save_files.h"

dataManager::dataManager() {
    persistent = true;
    devKeysEnabled = SKEWER_DEV_KEYS_DEFAULT;
    setNewGameValues();
    alarmCount = 0;
    windowStatus = 1;
}

void dataManager::setNewGameValues() {
    stringName = "Default Name";
    gender = "MALE";
    year = 0;
    month = 3;
    day = 1;
    position = 0;
    currency = 0;
    maxWeight = 0;
    volumeMusic = 2;
    volumeSound = 4;
    achievementState.fill(0);
    skewerSelled = 0;
    foodPurchased = 0;
    subQuestCleared = 0;
    twitterAccessed = 0;
    upgradeState = {1, 0, 0, 0, 0};
    mainQuestNumber = 3;
    // A negative number marks a free slot, since 0 is a real quest.
    subQuestNumber = {-1, -1};
    mainQuestCurrentValue = 0;
    subQuestCurrentValue = {0, 0};
    language = kLanguageEnglish;
    dateGetRewards = 0;
    timeGetRewards = 0;
    foodSupply = {8, 8, 8, 0, 0, 0, 0, 0, 0};
    reputation.fill(0);
    // The month is set above, so the forecast follows the spring odds; day by day, city by city.
    if (auto draw = recordDuties().drawWeather)
        for (int d = 0; d < kForecastDays; ++d)
            for (int city = 0; city < kCityCount; ++city) weather[city][d] = draw(city);
    cityEnabled = {1, 1, 1, 0, 0, 0, 0, 0, 0};
}

void dataManager::initializeDataManager() {
    // A result of 0 keeps the record as it stands; any other starts a new game.
    if (loadDataManagerIni() == 0) return;
    // The volumes and the language are settings, not progress: a new game keeps what the
    // player chose, as the settings file does.
    const int keptMusic = volumeMusic, keptSound = volumeSound, keptLanguage = language;
    setNewGameValues();
    volumeMusic = keptMusic;
    volumeSound = keptSound;
    language = keptLanguage;
    // These come after setNewGameValues, which sets both to 0.
    dateGetRewards = -1;
    timeGetRewards = -1;
}

void dataManager::step() {
    const RecordDuties& duties = recordDuties();
    for (auto duty :
         {duties.compactAlarmStack, duties.checkStateMainQuests, duties.refreshWeightLimit})
        if (duty) duty(*this);
}

void dataManager::onKeyPressed(platform::Key key) {
    if (devKeysEnabled && recordDuties().developmentKey) recordDuties().developmentKey(*this, key);
}

dataManager* findDataManager() {
    // hasCurrent is asked first, so a call without a runtime gets null and does not reach current.
    return platform::Runtime::hasCurrent() ? platform::Runtime::current().find<dataManager>()
                                           : nullptr;
}

dataManager& ensureDataManager() {
    if (dataManager* existing = findDataManager()) return *existing;
    auto& data = platform::Runtime::current().create<dataManager>();
    // Runs on creation only, after the constructor has set the new-game values.
    if (auto open = recordDuties().openRecord) open(data);
    return data;
}
