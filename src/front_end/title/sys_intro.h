#pragma once

#include "platform/instance.h"

class bgIntro;
class sysLoad;
class guiIntroPopUpExit;
class guiIntroPopUpDelete;

// The title screen's controller. It makes the game-state record and reads both files, shows
// the current city's street with passers-by, opens the load panel on any touch and serves the
// back key.
class sysIntro : public platform::Instance {
  public:
    sysIntro();
    void step() override;
    void draw() override;
    void onTouchPressed(double x, double y) override;
    void onTouchReleased(double x, double y) override;
    void onKeyPressed(platform::Key key) override;
    // The window's close button asks the exit question; asked again while it is open, it ends.
    platform::CloseAnswer onCloseRequested() override;
    // While the title fades in, and once a game has been chosen.
    bool inputOnHold() const override;

    // Opens one of the confirmations over the screen (popUpState 1).
    void openPopUpExit();
    void openPopUpDelete();
    // Hides both confirmations and gives the screen its touches back.
    void closePopUps();

    int isEmpty = 1;     // 1 without a save file, 0 when one was loaded
    int loadState = 0;   // 1 while the load panel is open
    int popUpState = 0;  // 1 while a confirmation is open
    int randomSpawnCount = 32;
    double alphaBlack = 100;
    int bannerHeight = 0;

    platform::Handle<bgIntro> childBg;
    platform::Handle<sysLoad> childLoad;
    platform::Handle<guiIntroPopUpExit> childPopUpExit;
    platform::Handle<guiIntroPopUpDelete> childPopUpDelete;

  private:
    void spawnPerson();
    void backKey();

    // The back key is served in the update, after the panel has read the state it found.
    bool backPressed_ = false;
    bool touchBeganOnTitle_ = false;
    platform::SpriteId fence_, title_, skewer_, message_;
};

// The running title controller; null elsewhere.
sysIntro* findSysIntro();
