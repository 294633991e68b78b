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

// The cutting board on which a new stick is threaded.
class guiInGameBoard : public platform::Instance {
  public:
    guiInGameBoard();
    void draw() override;

    platform::Handle<objInGameSkewer> targetSkewer;
    platform::Handle<guiInGameManager> parentsManager;
};
