#pragma once

#include <array>

#include "menus/gui_main_pop_up.h"
#include "world_map/main_depths.h"

// One upgrade at a time, opened over the journal.
// Only its fields so far: it stays closed, and the controls that would open it refuse.
class guiMainPopUpUpgradeList : public guiMainPopUp {
  public:
    guiMainPopUpUpgradeList() { depth = mainDepth::kPanelOver; }
    bool isSecondLevel() const override { return true; }

    // The upgrade slot shown, 0 to 4, set by the journal before opening.
    int guiState = 0;
    // 0 upgrade, 1 return.
    std::array<int, 2> btnState{};
};
