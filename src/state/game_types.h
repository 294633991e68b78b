/*
 * Sizes the arrays of the record and names the codes used with them, so that the save layout and
 * the text tables agree.
 */
#pragma once

#include "state/language_codes.h"

// Counts shared by the whole game.
inline constexpr int kCityCount = 9;
inline constexpr int kFoodKindCount = 9;
inline constexpr int kForecastDays = 5;
inline constexpr int kUpgradeSlotCount = 5;
inline constexpr int kAchievementCount = 10;
inline constexpr int kSubQuestSlots = 2;
inline constexpr int kAlarmSlots = 6;
inline constexpr int kMaxAlarms = 5;

// Each value is an index into upgradeState and so part of a save key; reordering would swap levels
// in existing saves.
enum UpgradeSlot {
    kUpgradeVehicle = 0,
    kUpgradeStorage,
    kUpgradeGrill,
    kUpgradeCounter,
    kUpgradeReputation
};
enum WeatherCode { kWeatherClear = 0, kWeatherCloudy, kWeatherRain, kWeatherSnow };
