/*
 * Draws an order's foods one by one, keeping a local tally so that the supply itself stays
 * unchanged.
 */
#include "business_day/get_unlocked_skewer_food.h"

#include "platform/runtime.h"
#include "state/data_manager.h"

std::array<int, 4> getUnlockedSkewerFood() {
    std::array<int, 4> food{-1, -1, -1, -1};
    const dataManager* data = findDataManager();
    if (!data) return food;
    auto& rng = platform::Runtime::current().random();
    std::array<int, kFoodKindCount> used{};
    for (int& slot : food) {
        std::array<int, kFoodKindCount> candidates{};
        int n = 0;
        for (int kind = 0; kind < kFoodKindCount; ++kind)
            if (data->cityEnabled[kind] == 1 && data->foodSupply[kind] - used[kind] > 0)
                candidates[n++] = kind;
        // Candidates only shrink within an order, so the remaining slots can keep their -1.
        if (n == 0) break;
        slot = candidates[rng.range(0, n - 1)];
        ++used[slot];
    }
    return food;
}
