#include "state/data_manager.h"

#include "front_end/room_names.h"
#include "front_end/screen_setup.h"
#include "menus/upgrade_rules.h"
#include "platform/runtime.h"
#include "progress/main_quest_checks.h"
#include "state/save_files.h"
#include "text/system_messages.h"
#include "world_map/weather.h"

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
    subQuestNumber = {-1, -1};
    mainQuestCurrentValue = 0;
    subQuestCurrentValue = {0, 0};
    language = kLanguageEnglish;
    dateGetRewards = 0;
    timeGetRewards = 0;
    foodSupply = {8, 8, 8, 0, 0, 0, 0, 0, 0};
    reputation.fill(0);
    // The month is set above, so the forecast follows the spring odds; day by day, city by city.
    for (int d = 0; d < kForecastDays; ++d)
        for (int city = 0; city < kCityCount; ++city)
            weather[city][d] = getRandomWeatherStatus(city);
    cityEnabled = {1, 1, 1, 0, 0, 0, 0, 0, 0};
}

void dataManager::initializeDataManager() {
    if (loadDataManagerIni() == 0) return;
    // The volumes and the language are settings, not progress: a new game keeps what the
    // player chose, as the settings file does.
    const int keptMusic = volumeMusic, keptSound = volumeSound, keptLanguage = language;
    setNewGameValues();
    volumeMusic = keptMusic;
    volumeSound = keptSound;
    language = keptLanguage;
    dateGetRewards = -1;
    timeGetRewards = -1;
}

void dataManager::compactAlarmStack() {
    if (alarmList[0].exists()) return;
    for (int slot = 0; slot < kAlarmSlots - 1; ++slot) {
        if (globalAlarmParents* next = alarmList[slot + 1].get()) next->targetY -= 24;
        alarmList[slot] = alarmList[slot + 1];
    }
    alarmList[kAlarmSlots - 1].reset();
}

void dataManager::step() {
    compactAlarmStack();
    for (int quest = 4; quest <= 11; ++quest) checkMainQuestAccomplished(quest);
    maxWeight = getMaxWeightLimit();
}

void dataManager::onKeyPressed(platform::Key key) {
    if (!devKeysEnabled) return;
    const std::string& room = runtime().roomName();
    const bool inGame = room == kRoomInGame;
    if (key == platform::Key::Enter) {
        windowStatus = (windowStatus + 1) % 4;
        applyScreenPreset(enterKeyPresetFor(windowStatus));
        return;
    }
    const int digit = platform::digitOf(key);
    if (digit >= 0 && digit <= 8 && (inGame || room == kRoomMain)) {
        cityEnabled[digit] = cityEnabled[digit] ? 0 : 1;
        return;
    }
    if (digit >= 1 && digit <= 9 && room == kRoomIntro) {
        position = digit - 1;
        return;
    }
    if (!inGame) return;
    auto bump = [](int& level, int by) { level = std::clamp(level + by, 0, 4); };
    if (key == platform::Key::Right) bump(upgradeState[kUpgradeGrill], 1);
    if (key == platform::Key::Left) bump(upgradeState[kUpgradeGrill], -1);
    if (key == platform::Key::Up) bump(upgradeState[kUpgradeCounter], 1);
    if (key == platform::Key::Down) bump(upgradeState[kUpgradeCounter], -1);
}

dataManager* findDataManager() {
    return platform::Runtime::hasCurrent() ? platform::Runtime::current().find<dataManager>()
                                           : nullptr;
}

dataManager& ensureDataManager() {
    if (dataManager* existing = findDataManager()) return *existing;
    auto& rt = platform::Runtime::current();
    auto& data = rt.create<dataManager>();
    loadDataManagerIni();
    loadSettingManagerIni();
    // A damaged or hand-edited save still loads, with safe values; the player hears of it.
    if (savedValuesRepaired() > 0)
        rt.device().messageBox("Skewer Road",
                               std::string(getSystemMessage(data.language, "SAVEREPAIRED")));
    return data;
}
