#pragma once

#include <array>

#include "menus/gui_main_pop_up.h"
#include "state/data_manager.h"

// Music and sound volumes, the language and the developer's page.
// Only its fields so far: it stays closed, and the controls that would open it refuse.
class guiMainPopUpSetting : public guiMainPopUp {
  public:
    guiMainPopUpSetting() {
        if (const dataManager* data = findDataManager()) btnSettingState[5] = data->language;
    }

    // The two buttons at the bottom.
    std::array<int, 2> btnState{};
    // 0 music down, 1 music up, 2 sound down, 3 sound up, 4 developer page; 5 the language
    // shown as selected.
    std::array<int, 6> btnSettingState{};
};
