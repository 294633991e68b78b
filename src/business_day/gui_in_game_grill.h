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

// One of the four grills; it works when its number is below the grill upgrade level.
class guiInGameGrill : public platform::Instance {
  public:
    explicit guiInGameGrill(int number);
    void step() override;
    void draw() override;

    int grillNumber = 0;
    platform::Handle<objInGameSkewer> targetSkewer;
    platform::Handle<guiInGameManager> parentsManager;
};
