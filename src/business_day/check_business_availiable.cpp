#include "business_day/check_business_availiable.h"

#include <numeric>

#include "state/data_manager.h"

int checkBusinessAvailiable() {
    const dataManager* data = findDataManager();
    if (!data) return 0;
    const int total = std::accumulate(data->foodSupply.begin(), data->foodSupply.end(), 0);
    return total >= 4 ? 1 : 0;
}
