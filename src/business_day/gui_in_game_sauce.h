#pragma once

#include <array>

#include "platform/instance.h"

class guiInGameManager;
class sysInGamePhoneManager;
class guiInGamePopUpQuest;
class objInGameSkewer;
class guiInGameList;
class guiInGameBox;
class guiInGameSauceOutline;

// One of the four sauce bottles: tap it, then tap a grilled skewer.
class guiInGameSauce : public platform::Instance {
  public:
    explicit guiInGameSauce(int number);
    void draw() override;

    int sauceNumber = 0;
    int isSelected = 0;
    platform::Handle<guiInGameSauceOutline> childOutline;
    platform::Handle<sysInGamePhoneManager> phoneManager;
    platform::Handle<guiInGamePopUpQuest> popUpQuest;
    platform::Handle<guiInGameManager> parentsManager;
};
