/*
 * Looks up the progress a quest needs and the one reward amount, both constants.
 */
#include "progress/quest_targets.h"

#include <array>

namespace {

constexpr std::array<int, 13> kMainQuestTargets{0, 1, 1, 50, 4, 2, 6, 3, 1, 16, 9, 6, -1};
constexpr int kCitySubQuestTarget = 50;
constexpr int kFoodSubQuestTarget = 25;
constexpr int kFirstFoodSubQuest = 9;

}  // namespace

int getTargetValueQuest(int questType, int questNumber) {
    if (questType == kQuestMain) {
        // Outside the table the answer is -1, which a progress of 0 already meets.
        if (questNumber < 0 || questNumber >= static_cast<int>(kMainQuestTargets.size())) return -1;
        return kMainQuestTargets[questNumber];
    }
    return questNumber < kFirstFoodSubQuest ? kCitySubQuestTarget : kFoodSubQuestTarget;
}

int getRewardCurrency() {
    return 200;
}
