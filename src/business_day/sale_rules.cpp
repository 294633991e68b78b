#include "business_day/sale_rules.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "business_day/customers/customer_rules.h"
#include "state/data_manager.h"
#include "world_map/route_table.h"

namespace {

constexpr int kBasePrice = 32;

// By the largest number of times one kind occurs on the stick: the repetition factor (in
// halves) and the variety bonus.
struct Repetition {
    int factorHalves;
    int varietyBonus;
};
constexpr Repetition kRepetition[] = {{2, 4}, {2, 2}, {1, 0}, {0, 0}};

// By the number of kinds still in stock, in hundredths: a full truck sells dearer.
constexpr int kStockFactor[kFoodKindCount + 1] = {0, 80, 90, 95, 100, 105, 110, 115, 120, 130};

// How well the skewer is grilled; the first band that holds the gauge applies.
struct GrillBand {
    double above, atMost;
    int priceTenths;
    int reputationRating;
    int successPoints;
};
constexpr GrillBand kGrillBands[] = {
    {10, 12, 12, 3, 2},  // the best point
    {9, 13, 10, 2, 1},
    {8, 14, 10, 1, 0},
};
constexpr GrillBand kBadGrill{0, 0, 8, 0, 0};

// How long the customer waited; the first patience level not yet reached applies. A customer
// served after the second level has waited too long for the sale to count as served well,
// however well the skewer is grilled.
struct WaitBand {
    int patienceLevel;
    int priceTenths;
    int reputationRating;
    int successPoints;
    bool mayBeSuccessful;
};
constexpr WaitBand kWaitBands[] = {{1, 12, 2, 1, true}, {2, 10, 1, 0, true}, {3, 8, 0, 0, false}};

const GrillBand& grillBand(double gauge) {
    for (const GrillBand& band : kGrillBands)
        if (gauge > band.above && gauge <= band.atMost) return band;
    return kBadGrill;
}

const WaitBand& waitBand(double waitingTime) {
    for (const WaitBand& band : kWaitBands)
        if (waitingTime < getWaitingTime(band.patienceLevel)) return band;
    return kWaitBands[std::size(kWaitBands) - 1];
}

int currentCity(const dataManager& data) {
    return std::clamp(data.position, 0, kCityCount - 1);
}

int kindsInStock(const dataManager& data) {
    return static_cast<int>(
        std::count_if(data.foodSupply.begin(), data.foodSupply.end(), [](int n) { return n > 0; }));
}

int largestRepetition(const std::array<int, 4>& foods) {
    int most = 0;
    for (int food : foods)
        most = std::max(most, static_cast<int>(std::count(foods.begin(), foods.end(), food)));
    return most;
}

}  // namespace

int getSkewerPaid(const std::array<int, 4>& foods, double gauge, double waitingTime) {
    const dataManager* data = findDataManager();
    if (!data) return kBasePrice;
    const Repetition& repetition = kRepetition[std::clamp(largestRepetition(foods), 1, 4) - 1];
    int distance = 0;
    for (int food : foods) distance += std::max(0, getArrivalTime(currentCity(*data), food));
    // Every factor as whole hundredths, halves or tenths, so the product is exact and a half is
    // really a half. Halves round away from zero (std::lround), the one rounding rule of the game.
    const long numerator = static_cast<long>(repetition.varietyBonus + distance) *
                           repetition.factorHalves * kStockFactor[kindsInStock(*data)] *
                           grillBand(gauge).priceTenths * waitBand(waitingTime).priceTenths;
    constexpr double kDenominator = 2.0 * 100 * 10 * 10;
    return kBasePrice + static_cast<int>(std::lround(numerator / kDenominator));
}

void getReputationIncreasement(double gauge, double waitingTime) {
    dataManager* data = findDataManager();
    if (!data) return;
    double& reputation = data->reputation[currentCity(*data)];
    if (waitingTime == -1) {
        reputation = std::max(0.0, reputation - 0.5);
        return;
    }
    const int points = waitBand(waitingTime).reputationRating * grillBand(gauge).reputationRating *
                       (data->upgradeState[kUpgradeReputation] + 1);
    reputation = std::min(100.0, reputation + points / 10.0);
}

int getInGameStatisticsOrder(double gauge, double waitingTime) {
    const dataManager* data = findDataManager();
    if (!data) return 0;
    const WaitBand& wait = waitBand(waitingTime);
    const int points = grillBand(gauge).successPoints + wait.successPoints;
    return wait.mayBeSuccessful && points >= 2 ? 1 : 0;
}
