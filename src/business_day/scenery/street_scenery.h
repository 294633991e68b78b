#pragma once

#include "platform/instance.h"

class sysInGame;

// The still parts of the street: each draws its picture at its place; the fence shows the
// current city and the truck the vehicle's level.
class bgInGameScene : public platform::Instance {
  public:
    bgInGameScene();
    void draw() override;
    platform::Handle<sysInGame> parentsSystem;
};

class bgInGameFence : public platform::Instance {
  public:
    bgInGameFence();
    void draw() override;
    platform::Handle<sysInGame> parentsSystem;
};

class bgInGamePlayer : public platform::Instance {
  public:
    bgInGamePlayer();
    void draw() override;
    platform::Handle<sysInGame> parentsSystem;
};

class bgInGameLanternLeft : public platform::Instance {
  public:
    bgInGameLanternLeft();
    void draw() override;
    platform::Handle<sysInGame> parentsSystem;
};

class bgInGameLanternRight : public platform::Instance {
  public:
    bgInGameLanternRight();
    void draw() override;
    platform::Handle<sysInGame> parentsSystem;
};

class guiInGameManager;

class guiInGameUnderOultine : public platform::Instance {
  public:
    guiInGameUnderOultine();
    void draw() override;
    platform::Handle<guiInGameManager> parentsManager;
};
