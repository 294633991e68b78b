/*
 * Decides whether a slot can be upgraded, charges for it and raises its level, and derives prices,
 * label colours and the weight limit from the stored levels. applyUpgrade asks getUpgradeOutcome
 * first, then pays, raises the level and hands the slot to setUpgradeStatus. Functions without a
 * record argument look the record up through findDataManager and have a fallback for when there is
 * none.
 */
#include "menus/upgrade_rules.h"

#include <algorithm>

#include "platform/runtime.h"
#include "state/data_manager.h"
#include "state/record_duties.h"
#include "state/saturating.h"
#include "text/interface_labels.h"

static_assert(kWeightLimitByStorageLevel.back() == kMaxFoodStock,
              "a full truck of one food must fit the stock's ceiling");

namespace {

// Label colours for n = -1 ("LV.0") to 4 ("MAX").
constexpr std::array<platform::Color, kMaxUpgradeLevel + 2> kLevelColors{{
    {255, 255, 255},
    {0, 192, 24},
    {255, 216, 0},
    {255, 32, 0},
    {168, 0, 255},
    {255, 32, 0},
}};

bool isSlot(int slot) {
    return slot >= 0 && slot < kUpgradeSlotCount;
}

// Clamping makes the result a valid index for the weight table whatever number the record holds.
int levelOf(const dataManager& data, int slot) {
    return std::clamp(data.upgradeState[slot], 0, kMaxUpgradeLevel);
}

// The cost table ends one level below the top, so the top level must not index it.
int costFromLevel(int level) {
    return level < kMaxUpgradeLevel ? kUpgradeCostByLevel[level] : 0;
}

}  // namespace

int getUpgradeCost(int slot) {
    const dataManager* data = findDataManager();
    if (!data || !isSlot(slot)) return 0;
    return costFromLevel(levelOf(*data, slot));
}

std::string getUpgradeCostString(int slot) {
    const dataManager* data = findDataManager();
    if (data && isSlot(slot) && levelOf(*data, slot) >= kMaxUpgradeLevel)
        return std::string(getLabel(data->language, Label::CostAtTop));
    return "-" + std::to_string(getUpgradeCost(slot));
}

void setUpgradeStatus(int slot) {
    dataManager* data = findDataManager();
    if (data && slot == kUpgradeStorage) data->maxWeight = getMaxWeightLimit();
}

int getMaxWeightLimit() {
    const dataManager* data = findDataManager();
    const int level = data ? levelOf(*data, kUpgradeStorage) : 0;
    return kWeightLimitByStorageLevel[level];
}

UpgradeOutcome getUpgradeOutcome(const dataManager& data, int slot) {
    if (!isSlot(slot)) return UpgradeOutcome::AtTopLevel;
    const int level = levelOf(data, slot);
    if (level >= kMaxUpgradeLevel) return UpgradeOutcome::AtTopLevel;
    // No part may rise above the vehicle it is built into.
    if (slot != kUpgradeVehicle && level >= data.upgradeState[kUpgradeVehicle])
        return UpgradeOutcome::VehicleFirst;
    if (data.currency < costFromLevel(level)) return UpgradeOutcome::NeedMoney;
    return UpgradeOutcome::Upgraded;
}

UpgradeOutcome applyUpgrade(dataManager& data, int slot) {
    const UpgradeOutcome outcome = getUpgradeOutcome(data, slot);
    if (outcome != UpgradeOutcome::Upgraded) return outcome;
    // The price must be read before the level rises: going from level 1 to 2 costs 500, but after
    // the increment the same call would give 1000.
    data.currency -= costFromLevel(levelOf(data, slot));
    ++data.upgradeState[slot];
    setUpgradeStatus(slot);
    return outcome;
}

int getUnlockCost() {
    const dataManager* data = findDataManager();
    if (!data) return kLicencePriceByCount[1];
    const auto first = data->cityEnabled.begin() + kFirstPricedCity;
    const auto licensed = std::count(first, data->cityEnabled.end(), 1);
    // Cities 0 and 1 are not counted. Three licences from city 2 on give index 3, a price of 750.
    return kLicencePriceByCount[static_cast<std::size_t>(licensed)];
}

void setUpgradeLevelColor(int n, platform::TextStyle& style) {
    // The + 1 moves n = -1 to index 0; anything above 4 ends at index 5.
    style.color = kLevelColors[static_cast<std::size_t>(std::clamp(n, -1, kMaxUpgradeLevel) + 1)];
}

void drawUpgradeGauge(int slot, double x, double y) {
    const dataManager* data = findDataManager();
    if (!data || !isSlot(slot)) return;
    platform::Graphics& g = platform::Runtime::current().gfx();
    const platform::SpriteId gauge = g.sprite("sprMainPopUpUpgradeGauge");
    const double cell = g.spriteWidth(gauge);
    // Cell i shows frame i + 1, so level 3 draws frames 1, 2 and 3 side by side.
    for (int i = 0; i < levelOf(*data, slot); ++i) g.drawSprite(gauge, i + 1, x + i * cell, y);
}

void refreshMaxWeight(dataManager& data) {
    data.maxWeight = getMaxWeightLimit();
}

void registerWeightLimitDuty() {
    recordDuties().refreshWeightLimit = refreshMaxWeight;
}
