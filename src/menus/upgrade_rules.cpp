#include "menus/upgrade_rules.h"

#include "state/data_manager.h"

int getMaxWeightLimit() {
    const dataManager* data = findDataManager();
    return data ? (data->upgradeState[kUpgradeStorage] + 1) * 32 : 32;
}
