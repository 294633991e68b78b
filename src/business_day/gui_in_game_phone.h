#pragma once

#include <string>

#include "platform/instance.h"

class sysInGamePhoneManager;
class guiInGamePopUpQuest;
class guiInGameManager;

// The phone sticking out at the top right with the clock; tapping it pulls the phone up.
class guiInGamePhone : public platform::Instance {
  public:
    guiInGamePhone();
    void draw() override;

    std::string animState = "Pause";
    int inAnimation = 0;
    platform::Handle<sysInGamePhoneManager> phoneManager;
    platform::Handle<guiInGamePopUpQuest> popUpQuest;
    platform::Handle<guiInGameManager> parentsManager;
};
