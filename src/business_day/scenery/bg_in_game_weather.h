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

  private:
    void spawnRaindrop();
    void spawnFlake();
};

// One raindrop: it falls 24 units left and 48 down in six frames, then vanishes.
class bgInGameWeatherRain : public platform::Instance {
  public:
    bgInGameWeatherRain();
    void step() override;
    void draw() override;

    int spriteNumber = 0;
    int timer = 12;
    platform::Handle<sysInGamePhoneManager> phoneManager;
    platform::Handle<guiInGamePopUpQuest> popUpQuest;
};

// One snow flake: it drifts down to the left until it has left the scene.
class bgInGameWeatherSnow : public platform::Instance {
  public:
    bgInGameWeatherSnow();
    void step() override;
    void draw() override;

    int spriteNumber = 0;
    platform::Handle<sysInGamePhoneManager> phoneManager;
    platform::Handle<guiInGamePopUpQuest> popUpQuest;
};
