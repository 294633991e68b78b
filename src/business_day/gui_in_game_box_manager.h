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

// The rack of nine food boxes under the counter, one per food kind.
class guiInGameBoxManager : public platform::Instance {
  public:
    guiInGameBoxManager();
    void draw() override;

    std::array<platform::Handle<guiInGameBox>, 9> foodBox;
    platform::Handle<guiInGameManager> parentsManager;
};
