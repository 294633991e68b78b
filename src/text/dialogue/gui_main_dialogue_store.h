#pragma once

#include "text/dialogue/gui_main_dialogue.h"

// The market keeper's greeting in the store (owner: the store panel, a DialogueOwner giving
// its city). A release shows the whole greeting at once.
class guiMainDialogueStore : public guiMainDialogue {
  public:
    guiMainDialogueStore();

  protected:
    bool ownerOpen() const override;
    std::string currentLine() const override;
    int speaker() const override;
    void drawPortrait() const override;

  private:
    int city() const;
    platform::SpriteId portrait_;
};
