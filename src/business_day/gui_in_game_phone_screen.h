#pragma once

#include "platform/instance.h"

class sysInGamePhoneManager;

// The phone's screen, which slides up from below while the phone is up.
class guiInGamePhoneScreen : public platform::Instance {
  public:
    guiInGamePhoneScreen();

    double tempY = 240;
    int isFinished = 0;
    double alphaBlackSwitch = 0;
    platform::Handle<sysInGamePhoneManager> parentsSystem;
};
