#pragma once

#include <array>

#include "platform/instance.h"

class sysInGame;
class guiInGamePhone;
class guiInGamePhoneScreen;

// The pause menu of the business day: while the phone is up (enabled 1) the scene stands still,
// and at the day's end it shows the report.
class sysInGamePhoneManager : public platform::Instance {
  public:
    sysInGamePhoneManager();

    int enabled = 0;
    int isFinished = 0;
    int menuState = -1;
    int isTouchedHome = 0;
    std::array<int, 2> exitButtonTouched{0, 0};
    std::array<int, 6> btnSettingState{0, 0, 0, 0, 0, 0};
    platform::Handle<guiInGamePhoneScreen> childGUI;
    platform::Handle<guiInGamePhone> childPhone;
    platform::Handle<sysInGame> parentsSystem;
};
