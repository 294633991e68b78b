#include "menus/market_prices.h"

#include <cmath>
#include <numeric>

#include "state/data_manager.h"
#include "state/saturating.h"

namespace {

constexpr int kBasePrice = 8;
// Every full step of reputation takes one off the price.
constexpr double kReputationPerDiscount = 50;

}  // namespace

int getPriceFoodFor(double reputation) {
    return kBasePrice - static_cast<int>(std::floor(reputation / kReputationPerDiscount));
}

int getPriceFood(int city) {
    const dataManager* data = findDataManager();
    if (!data || city < 0 || city >= kCityCount) return kBasePrice;
    return getPriceFoodFor(data->reputation[city]);
}

int getFoodLoad(const dataManager& data) {
    const long long load = std::accumulate(data.foodSupply.begin(), data.foodSupply.end(), 0LL);
    return static_cast<int>(std::min<long long>(load, kMaxCount));
}

bool canAddResource(const dataManager& data, int chosen, int price) {
    const bool room = chosen < data.maxWeight - getFoodLoad(data);
    // Equal money is not enough: the market keeps the player from spending the last coin.
    const bool money = data.currency > static_cast<long long>(price) * (chosen + 1);
    return room && money;
}
