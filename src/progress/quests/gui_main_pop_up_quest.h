#pragma once

#include <array>

#include "menus/gui_main_pop_up.h"
#include "text/dialogue/dialogue_owner.h"

class guiMainDialogueQuest;

// A quest's words, progress and reward, opened from the quest icons; its long button cashes a
// finished quest in (and opens the reward panel), the short one closes it. The mentor or the
// quest's market keeper speaks in the dialogue box below.
class guiMainPopUpQuest : public guiMainPopUp, public DialogueOwner {
  public:
    guiMainPopUpQuest();
    bool isBuilt() const override { return true; }
    void onKeyPressed(platform::Key key) override;

    int dialogueOwnerEnabled() const override { return enabled; }
    int dialogueQuestType() const override { return questType; }
    int dialogueQuestNumber() const override { return questNumber; }

    // 0 main quest, 1 sub quest.
    int questType = 0;
    int questNumber = 0;
    // For a sub quest, the slot it was opened from.
    int subQuestType = 0;
    // 0 the long button (cash in), 1 the short one (close).
    std::array<int, 2> btnState{};
    // The mentor's or the keeper's dialogue box.
    platform::Handle<guiMainDialogueQuest> childDialogue;

  protected:
    void pressWhileOpen(double x, double y) override;
    void releaseWhileOpen(double x, double y) override;
    void drawWhileOpen() override;

  private:
    // The shown quest's progress and whether it has reached its target.
    double progress() const;
    bool targetReached() const;
    // Cashes the quest in when its target is reached; false when the panel only closes.
    bool cashIn();
    void payReward();
    void resetQuest();

    platform::SpriteId panel_, longButton_, shortButton_;
};
