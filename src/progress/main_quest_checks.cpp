#include "progress/main_quest_checks.h"

#include "state/data_manager.h"

void checkMainQuestAccomplished(int questNumber) {
    dataManager* data = findDataManager();
    if (!data || data->mainQuestNumber != questNumber) return;
    // The quest book that measures each quest's progress arrives with the quests themselves;
    // until then a quest's progress stays where sales and lessons have put it.
}
