#pragma once

#include "platform/instance.h"

class sysInGamePhoneManager;
class guiInGamePopUpQuest;
class guiInGameBoxManager;

// One food box: a tap threads one unit of its kind onto the stick on the board.
class guiInGameBox : public platform::Instance {
  public:
    explicit guiInGameBox(int kind);
    void draw() override;

    int boxNumber = 0;
    platform::Handle<sysInGamePhoneManager> phoneManager;
    platform::Handle<guiInGamePopUpQuest> popUpQuest;
    platform::Handle<guiInGameBoxManager> parentsManager;
};
