#include "business_day/sale_rules.h"

#include <algorithm>

#include "state/data_manager.h"

namespace {

constexpr double kLostCustomerPenalty = 0.5;

}  // namespace

void getReputationIncreasement(double /*gauge*/, double waitingTime) {
    dataManager* data = findDataManager();
    if (!data || waitingTime != -1) return;
    double& reputation = data->reputation[std::clamp(data->position, 0, kCityCount - 1)];
    reputation = std::max(0.0, reputation - kLostCustomerPenalty);
}
