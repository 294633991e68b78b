#pragma once

#include <array>

#include "menus/gui_main_pop_up.h"

// Leaving the game without saving, opened by the back key.
// Only its fields so far: it stays closed, and the controls that would open it refuse.
class guiMainPopUpExit : public guiMainPopUp {
  public:
    // 0 exit, 1 cancel.
    std::array<int, 2> btnState{};
};
