#pragma once

#include <array>

#include "menus/gui_main_pop_up.h"
#include "world_map/main_depths.h"

// A city's market, opened over the destination panel.
// Only its fields so far: it stays closed, and the controls that would open it refuse.
class guiMainPopUpStore : public guiMainPopUp {
  public:
    guiMainPopUpStore() { depth = mainDepth::kPanelOver; }
    bool isSecondLevel() const override { return true; }

    // The city whose market this is, which is also the food kind sold; -1 until set.
    int cityNumber = -1;
    // Pieces chosen but not yet bought.
    int resourceAmmount = 0;
    // Frames for which plus or minus has been held.
    int resourceTimer = 0;
    // 0 plus, 1 minus, 2 close, 3 purchase.
    std::array<int, 4> btnState{};
    // The shopkeeper's dialogue box.
    platform::Handle<platform::Instance> childDialogue;
};
