#include "progress/sub_quest_checks.h"

// The sub-quest book arrives with the quests; until then a sale is not counted towards them.
void checkSubQuestCleared(const std::array<int, 4>&) {}
