#include "progress/quests/quest_targets.h"

#include <array>

namespace {

struct MainQuest {
    int target;
    int dialogueLines;
};

constexpr std::array<MainQuest, 13> kMainQuests{{
    {0, 1},   // 0 the main-screen lesson
    {1, 1},   // 1 one business day
    {1, 2},   // 2 one sub quest cashed in
    {50, 3},  // 3 skewers sold
    {4, 2},   // 4 parts upgraded once
    {2, 2},   // 5 vehicle level
    {6, 2},   // 6 licensed cities
    {3, 2},   // 7 silver trophies
    {1, 3},   // 8 cities at reputation 75
    {16, 2},  // 9 part levels in all
    {9, 2},   // 10 licensed cities
    {6, 2},   // 11 cities at reputation 75
    {-1, 2},  // 12 the chain is finished
}};
constexpr int kCitySubQuestTarget = 50;
constexpr int kFoodSubQuestTarget = 25;

bool isMainQuest(int questNumber) {
    return questNumber >= 0 && questNumber < static_cast<int>(kMainQuests.size());
}

}  // namespace

int getTargetValueQuest(int questType, int questNumber) {
    if (questType == kQuestMain)
        return isMainQuest(questNumber) ? kMainQuests[questNumber].target : -1;
    return questNumber < kFirstFoodSubQuest ? kCitySubQuestTarget : kFoodSubQuestTarget;
}

int getRewardCurrency() {
    return 200;
}

int getMainQuestDialogueLimit(int questType, int questNumber) {
    if (questType != kQuestMain || !isMainQuest(questNumber)) return 0;
    return kMainQuests[questNumber].dialogueLines - 1;
}
