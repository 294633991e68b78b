/*
 * Checks a dataManager against the rules a record must keep and returns one message for each
 * break. Numeric save and settings keys go through one range check driven by their layouts; rules
 * without such a range, or spanning two fields, are then tested directly. No check stops the next,
 * so one call reports every break it finds.
 */
#include "invariants/record_invariants.h"

#include <cmath>
#include <variant>

#include "state/data_manager.h"
#include "state/save_layout.h"

namespace {

void checkRanges(const std::vector<SaveKey>& layout, std::vector<std::string>& broken) {
    for (const SaveKey& k : layout) {
        double value = 0;
        if (auto* i = std::get_if<int*>(&k.field)) value = **i;
        if (auto* d = std::get_if<double*>(&k.field)) value = **d;
        // Text keys have no numeric range. They must leave here, as value is still 0 and would
        // fail a key whose minimum is above 0.
        if (std::holds_alternative<std::string*>(k.field)) continue;
        // NaN compares false with both limits, so only isfinite catches it.
        if (!std::isfinite(value) || value < k.minValue || value > k.maxValue)
            broken.push_back(k.key + " = " + std::to_string(value) + " outside " +
                             std::to_string(k.minValue) + " to " + std::to_string(k.maxValue));
    }
}

}  // namespace

std::vector<std::string> brokenRecordRules(dataManager& d) {
    std::vector<std::string> broken;
    checkRanges(saveLayout(d), broken);
    checkRanges(settingsLayout(d), broken);
    if (d.subQuestNumber[0] < 0 && d.subQuestNumber[1] >= 0)
        broken.push_back("sub-quest slot 1 filled while slot 0 is empty");
    if (d.currency < 0) broken.push_back("negative money");
    for (int kind = 0; kind < kFoodKindCount; ++kind)
        if (d.foodSupply[kind] < 0)
            broken.push_back("negative stock of food " + std::to_string(kind));
    int shown = 0;
    for (const auto& banner : d.alarmList) shown += banner.exists() ? 1 : 0;
    if (d.alarmCount < 0 || d.alarmCount > kMaxAlarms)
        broken.push_back("banner count " + std::to_string(d.alarmCount));
    if (shown > kMaxAlarms) broken.push_back(std::to_string(shown) + " banners on the stack");
    if (d.gender != "MALE" && d.gender != "FEMALE") broken.push_back("gender " + d.gender);
    return broken;
}
