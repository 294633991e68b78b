#pragma once

#include <array>
#include <string>

#include "platform/geometry.h"
#include "platform/graphics.h"
#include "state/game_types.h"

class dataManager;

// Every slot stops at this level; the vehicle starts at 1, the parts at 0.
inline constexpr int kMaxUpgradeLevel = 4;

// Money for the next level, indexed by the slot's current level: it doubles each step.
inline constexpr std::array<int, kMaxUpgradeLevel> kUpgradeCostByLevel{250, 500, 1000, 2000};
// Food units the truck may carry, indexed by the storage level.
inline constexpr std::array<int, kMaxUpgradeLevel + 1> kWeightLimitByStorageLevel{32, 64, 96, 128,
                                                                                  160};
// The next licence's price, indexed by how many of cities 2 to 8 are licensed already. With
// none of them licensed (St.Chauvalis given up by a development key or an edited save) the
// licence still costs the first price, never nothing.
inline constexpr int kFirstPricedCity = 2;
inline constexpr std::array<int, kCityCount - kFirstPricedCity + 1> kLicencePriceByCount{
    250, 250, 500, 750, 1000, 1250, 1500, 1750};

// Money needed for the slot's next level; 0 once the slot is at the top level.
int getUpgradeCost(int slot);
// "Max" at the top level, otherwise "-" and the cost ("-500").
std::string getUpgradeCostString(int slot);
// Applies what a slot's new level keeps in the record: the storage sets the weight limit at
// once; the other slots are read where they act.
void setUpgradeStatus(int slot);
// The truck's weight limit in food units for the current storage level.
int getMaxWeightLimit();
// The record's every-frame duty: maxWeight follows the storage level.
void refreshMaxWeight(dataManager& data);
// Gives the record that duty.
void registerWeightLimitDuty();

// What pressing the upgrade button would do for a slot, tested in this order.
enum class UpgradeOutcome { AtTopLevel, VehicleFirst, NeedMoney, Upgraded };
UpgradeOutcome getUpgradeOutcome(const dataManager& data, int slot);
// Performs one upgrade when the outcome says Upgraded (pays, raises the level, applies it);
// otherwise leaves the record as it is. Gives the outcome either way.
UpgradeOutcome applyUpgrade(dataManager& data, int slot);

// The price of the next city licence; it does not depend on the city.
int getUnlockCost();

// A level label for level k takes the colour of n = k - 1 (white for "LV.0", red for "MAX").
void setUpgradeLevelColor(int n, platform::TextStyle& style);
// One gauge cell per level of the slot, left to right from (x, y).
void drawUpgradeGauge(int slot, double x, double y);
