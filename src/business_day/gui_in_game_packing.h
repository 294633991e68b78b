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

// The packing box: a matching skewer let go over it is packed and sold.
class guiInGamePacking : public platform::Instance {
  public:
    guiInGamePacking();
    void draw() override;

    int animStatus = 0;
    std::array<double, 3> animPhase{0, 0, 0};
    int isOpened = 0;
    std::array<int, 4> food{-1, -1, -1, -1};
    int sauce = -1;
    platform::Handle<sysInGamePhoneManager> phoneManager;
    platform::Handle<guiInGamePopUpQuest> popUpQuest;
    platform::Handle<guiInGameManager> parentsManager;
};
