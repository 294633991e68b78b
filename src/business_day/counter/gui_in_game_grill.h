#pragma once

#include "platform/instance.h"

class guiInGameManager;
class objInGameSkewer;

// One of the four grills; it works when its number is below the grill upgrade level.
class guiInGameGrill : public platform::Instance {
  public:
    explicit guiInGameGrill(int number);
    void step() override;
    void draw() override;

    bool unlocked() const;

    int grillNumber = 0;
    platform::Handle<objInGameSkewer> targetSkewer;
    platform::Handle<guiInGameManager> parentsManager;

  private:
    platform::SpriteId unlockedSprite_, lockedSprite_;
};
