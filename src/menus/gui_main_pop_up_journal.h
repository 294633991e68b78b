#pragma once

#include <array>

#include "menus/gui_main_pop_up.h"

// Achievements, upgrades and reputation, in three tabs.
// Only its fields so far: it stays closed, and the controls that would open it refuse.
class guiMainPopUpJournal : public guiMainPopUp {
  public:
    // The close button.
    int btnState = 0;
    // 0 achievements, 1 upgrades, 2 reputation.
    int tabEnabled = 0;
    std::array<int, 3> tabState{};
    // 0 up arrow, 1 down arrow.
    std::array<int, 2> btnSlideEnabled{};
    int isSlideBarPressed = 0;
    // 0 the achievements list, 1 the reputation list; both keep their place when closed.
    std::array<int, 2> curSlidePos{};
    std::array<int, 2> maxSlidePos{6, 6};
    // One per upgrade slot.
    std::array<int, 5> btnUpgradeState{};
};
