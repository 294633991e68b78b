#pragma once

#include "platform/instance.h"

class objInGamePerson;

// The business day's quest offer. While it is open (enabled 1) the scene stands still.
class guiInGamePopUpQuest : public platform::Instance {
  public:
    guiInGamePopUpQuest() { depth = -900; }

    int enabled = 0;
    int questType = 0;
    int questNumber = -1;
    platform::Handle<objInGamePerson> targetPerson;
    platform::Handle<platform::Instance> parentsSystem;
};
