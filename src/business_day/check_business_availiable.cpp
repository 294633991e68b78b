/*
 * Sums the stock of the licensed food kinds and compares it with one skewer's four units. Kinds
 * may be mixed, so stocks of 1, 1 and 2 are enough.
 */
#include "business_day/check_business_availiable.h"

#include "state/data_manager.h"

namespace {

constexpr long long kUnitsPerSkewer = 4;

}  // namespace

long long getUsableFoodUnits() {
    const dataManager* data = findDataManager();
    if (!data) return 0;
    long long total = 0;
    // A negative stock is skipped, so it cannot cancel another kind's units.
    for (int kind = 0; kind < kFoodKindCount; ++kind)
        if (data->cityEnabled[kind] == 1 && data->foodSupply[kind] > 0)
            total += data->foodSupply[kind];
    return total;
}

int checkBusinessAvailiable() {
    return getUsableFoodUnits() >= kUnitsPerSkewer ? 1 : 0;
}
