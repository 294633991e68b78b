#pragma once

#include "platform/instance.h"

class guiInGameManager;
class objInGameSkewer;

// The cutting board on which a new stick is threaded; at most one skewer lies on it.
class guiInGameBoard : public platform::Instance {
  public:
    guiInGameBoard();
    void draw() override;

    platform::Handle<objInGameSkewer> targetSkewer;
    platform::Handle<guiInGameManager> parentsManager;
};
