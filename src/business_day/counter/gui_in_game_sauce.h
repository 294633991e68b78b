#pragma once

#include "platform/instance.h"

class guiInGameManager;
class sysInGamePhoneManager;
class guiInGamePopUpQuest;
class guiInGameSauceOutline;

// One of the four sauce bottles: tap it, then tap a grilled skewer.
class guiInGameSauce : public platform::Instance {
  public:
    explicit guiInGameSauce(int number);
    void draw() override;
    void onTouchPressed(double x, double y) override;

    // How far a picked-up bottle is lifted.
    static constexpr double kLift = 4;

    int sauceNumber = 0;
    int isSelected = 0;
    platform::Handle<guiInGameSauceOutline> childOutline;
    platform::Handle<sysInGamePhoneManager> phoneManager;
    platform::Handle<guiInGamePopUpQuest> popUpQuest;
    platform::Handle<guiInGameManager> parentsManager;
};

// The ink outline of a bottle; it follows the bottle, lifted with it.
class guiInGameSauceOutline : public platform::Instance {
  public:
    guiInGameSauceOutline();
    void step() override;
    void draw() override;

    platform::Handle<guiInGameSauce> parentsSauce;
};
