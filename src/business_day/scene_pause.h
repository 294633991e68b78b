#pragma once

class sysInGamePhoneManager;
class guiInGamePopUpQuest;

// The street stands still while the phone is fully up or the quest offer is open.
bool isPhoneOpen(const sysInGamePhoneManager* phoneManager);
bool isScenePaused(const sysInGamePhoneManager* phoneManager,
                   const guiInGamePopUpQuest* popUpQuest);
