#pragma once

#include "menus/gui_main_pop_up.h"

// The money a quest or a video has just paid.
// Only its fields so far: it stays closed, and the controls that would open it refuse.
class guiMainPopUpReward : public guiMainPopUp {
  public:
    // The amount shown.
    int reward = 0;
    int btnState = 0;
};
