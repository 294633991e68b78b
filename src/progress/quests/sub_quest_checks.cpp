/*
 * Adds one sale to the progress of the stored sub quests it matches, each slot judged on its own.
 */
#include "progress/quests/sub_quest_checks.h"

#include <algorithm>

#include "progress/quests/quest_targets.h"
#include "state/data_manager.h"

void checkSubQuestCleared(const std::array<int, 4>& foods) {
    dataManager* data = findDataManager();
    if (!data) return;
    for (int slot = 0; slot < kSubQuestSlots; ++slot) {
        const int quest = data->subQuestNumber[slot];
        if (quest < 0) continue;
        // Quest 4 counts when the position is 4; quest 11 counts when 11 - 9 = 2 is among the
        // foods.
        const bool counts =
            quest < kFirstFoodSubQuest
                ? data->position == quest
                : std::find(foods.begin(), foods.end(), quest - kFirstFoodSubQuest) != foods.end();
        // A skewer with the food twice still counts once; progress stops at the target.
        if (counts && data->subQuestCurrentValue[slot] < getTargetValueQuest(kQuestSub, quest))
            data->subQuestCurrentValue[slot] += 1;
    }
}
