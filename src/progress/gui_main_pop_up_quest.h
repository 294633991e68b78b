#pragma once

#include <array>

#include "menus/gui_main_pop_up.h"

// A quest's words, progress and reward, opened from the quest icons.
// Only its fields so far: it stays closed, and the controls that would open it refuse.
class guiMainPopUpQuest : public guiMainPopUp {
  public:
    // 0 main quest, 1 sub quest.
    int questType = 0;
    int questNumber = 0;
    // For a sub quest, the slot it was opened from.
    int subQuestType = 0;
    // 0 the long button (cash in), 1 the short one (close).
    std::array<int, 2> btnState{};
    // The mentor's or the keeper's dialogue box.
    platform::Handle<platform::Instance> childDialogue;
};
