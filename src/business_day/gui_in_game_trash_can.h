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

// The trash can: a skewer let go over it is thrown away.
class guiInGameTrashCan : public platform::Instance {
  public:
    guiInGameTrashCan();
    void draw() override;

    int isOpened = 0;
    platform::Handle<sysInGamePhoneManager> phoneManager;
    platform::Handle<guiInGamePopUpQuest> popUpQuest;
    platform::Handle<guiInGameManager> parentsManager;
};
