#pragma once

#include "text/dialogue/gui_main_dialogue.h"

// The keeper's request in the business day's quest offer (owner: guiInGamePopUpQuest). A
// release shows the whole line at once.
class guiInGameDialogueQuest : public guiMainDialogue {
  public:
    guiInGameDialogueQuest();

  protected:
    bool ownerOpen() const override;
    std::string currentLine() const override;
    int speaker() const override;
    void drawPortrait() const override;

  private:
    int questNumber() const;
    platform::SpriteId portrait_;
};
