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

// The row of order cards along the top of the scene, oldest first.
class guiInGameListManager : public platform::Instance {
  public:
    guiInGameListManager();

    int cntList = 0;
    std::array<platform::Handle<guiInGameList>, 5> childList;
    platform::Handle<guiInGameManager> parentsManager;
};
