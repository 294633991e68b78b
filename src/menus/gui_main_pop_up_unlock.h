#pragma once

#include <array>

#include "menus/gui_main_pop_up.h"
#include "world_map/main_depths.h"

// A city's licence, offered over the destination panel.
// Only its fields so far: it stays closed, and the controls that would open it refuse.
class guiMainPopUpUnlock : public guiMainPopUp {
  public:
    guiMainPopUpUnlock() { depth = mainDepth::kPanelOver; }
    bool isSecondLevel() const override { return true; }

    // The city offered; -1 until set.
    int cityNumber = -1;
    // 0 buy, 1 cancel.
    std::array<int, 2> btnState{};
};
