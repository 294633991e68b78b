#pragma once

#include "platform/instance.h"

class guiInGameManager;
class sysInGamePhoneManager;
class guiInGamePopUpQuest;

// The trash can: it opens under a held finger, and a skewer let go over it is thrown away.
class guiInGameTrashCan : public platform::Instance {
  public:
    guiInGameTrashCan();
    void draw() override;
    void onTouchHeld(double x, double y) override;
    void onTouchReleased(double x, double y) override;

    int isOpened = 0;
    platform::Handle<sysInGamePhoneManager> phoneManager;
    platform::Handle<guiInGamePopUpQuest> popUpQuest;
    platform::Handle<guiInGameManager> parentsManager;
};
