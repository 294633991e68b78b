#pragma once

#include "platform/instance.h"

class objInGamePerson;
class guiInGameDialogueQuest;

// The business day's sub-quest offer, opened by a quest person at the counter. While it is open
// (enabled 1) the scene stands still; accepting stores the quest in a free slot.
class guiInGamePopUpQuest : public platform::Instance {
  public:
    guiInGamePopUpQuest();
    void draw() override;
    void onTouchPressed(double x, double y) override;
    void onTouchReleased(double x, double y) override;

    int enabled = 0;
    int questType = 0;
    int questNumber = -1;
    int isPressedLong = 0;
    int isPressedShort = 0;
    platform::Handle<objInGamePerson> targetPerson;
    platform::Handle<guiInGameDialogueQuest> childDialogue;
    platform::Handle<platform::Instance> parentsSystem;

  private:
    void close(bool accepted);
    platform::SpriteId panel_, longButton_, shortButton_;
};
