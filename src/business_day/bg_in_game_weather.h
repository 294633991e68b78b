#pragma once

#include "platform/instance.h"

class sysInGame;
class sysInGamePhoneManager;
class guiInGamePopUpQuest;

// Today's weather over the street: a veil, and rain drops or snow flakes.
class bgInGameWeather : public platform::Instance {
  public:
    bgInGameWeather();
    void step() override;
    void draw() override;

    int weatherStatus = 0;
    int spawnCount = 0;
    platform::Handle<sysInGamePhoneManager> phoneManager;
    platform::Handle<guiInGamePopUpQuest> popUpQuest;
    platform::Handle<sysInGame> parentsSystem;
};
