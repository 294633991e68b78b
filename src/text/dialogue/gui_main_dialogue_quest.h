#pragma once

#include "text/dialogue/gui_main_dialogue.h"

// The quest panel's dialogue on the main screen (owner: the quest panel, a DialogueOwner giving
// its quest): the mentor's lines of a main quest, or the keeper's one line of a sub quest.
// A release completes the line being typed, or moves on to the quest's next line.
class guiMainDialogueQuest : public guiMainDialogue {
  public:
    guiMainDialogueQuest();

  protected:
    bool ownerOpen() const override;
    std::string currentLine() const override;
    int speaker() const override;
    void drawPortrait() const override;
    void onLineComplete() override;

  private:
    int questType() const;
    int questNumber() const;
    platform::SpriteId portraitKeeper_;
    platform::SpriteId portraitMentor_;
};
