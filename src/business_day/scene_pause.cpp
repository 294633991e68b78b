/*
 * Tells from the enabled fields of the phone manager and the quest offer whether the scene must
 * stand still; a null pointer counts as closed.
 */
#include "business_day/scene_pause.h"

#include "business_day/phone/sys_in_game_phone_manager.h"
#include "progress/quests/gui_in_game_pop_up_quest.h"

bool isPhoneOpen(const sysInGamePhoneManager* phoneManager) {
    return phoneManager && phoneManager->enabled == 1;
}

bool isScenePaused(const sysInGamePhoneManager* phoneManager,
                   const guiInGamePopUpQuest* popUpQuest) {
    return isPhoneOpen(phoneManager) || (popUpQuest && popUpQuest->enabled == 1);
}
