#pragma once

#include "menus/gui_main_pop_up.h"

// The player's card: name and portrait.
// Only its fields so far: it stays closed, and the controls that would open it refuse.
class guiMainPopUpIDCard : public guiMainPopUp {
  public:
    // The close button.
    int btnState = 0;
};
