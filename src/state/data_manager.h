#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/instance.h"
#include "state/game_types.h"

// A notification banner; the stack below only holds handles to them.
class globalAlarmParents;

// The one record of everything that outlives a screen. It lives from the first visit of the
// title screen to the end of the program; every object reads and writes its fields directly.
class dataManager : public platform::Instance {
  public:
    dataManager();

    // Puts the record back to the last saved game, or to a new game when there is no save.
    void initializeDataManager();
    // Every field from stringName to cityEnabled as a new game has it.
    void setNewGameValues();

    // The per-frame duties and the development keys, as their subsystems registered them
    // (state/record_duties.h).
    void step() override;
    void onKeyPressed(platform::Key key) override;

    std::string stringName;
    std::string gender;
    int year = 0;
    int month = 3;
    int day = 1;
    int position = 0;
    int currency = 0;
    int maxWeight = 0;
    int volumeMusic = 2;
    int volumeSound = 4;
    std::array<int, kAchievementCount> achievementState{};
    int skewerSelled = 0;
    int foodPurchased = 0;
    int subQuestCleared = 0;
    int twitterAccessed = 0;
    std::array<int, kUpgradeSlotCount> upgradeState{};
    int mainQuestNumber = 3;
    std::array<int, kSubQuestSlots> subQuestNumber{};
    double mainQuestCurrentValue = 0;
    std::array<double, kSubQuestSlots> subQuestCurrentValue{};
    int language = kLanguageEnglish;
    int dateGetRewards = 0;
    // Seconds since 1970 (UTC) of the last reward, which the wait is measured from; 0 or -1 when
    // none has been paid. dateGetRewards, the minute of the day, is kept for older builds.
    std::int64_t timeGetRewards = 0;
    std::array<int, kFoodKindCount> foodSupply{};
    std::array<double, kCityCount> reputation{};
    std::array<std::array<int, kForecastDays>, kCityCount> weather{};
    std::array<int, kCityCount> cityEnabled{};
    int alarmCount = 0;
    std::array<platform::Handle<globalAlarmParents>, kAlarmSlots> alarmList{};
    int windowStatus = 1;

    // Whether the development keys act; a release build leaves them off unless asked.
    bool devKeysEnabled = false;
};

// The record, found by kind; null before the title screen has made it.
dataManager* findDataManager();
// The record, made (and filled as the title screen does) when it does not exist yet.
dataManager& ensureDataManager();
