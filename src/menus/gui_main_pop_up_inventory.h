#pragma once

#include "menus/gui_main_pop_up.h"

// The food in stock and the weight limit.
// Only its fields so far: it stays closed, and the controls that would open it refuse.
class guiMainPopUpInventory : public guiMainPopUp {
  public:
    // The close button.
    int btnState = 0;
};
