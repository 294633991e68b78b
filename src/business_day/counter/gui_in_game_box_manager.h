#pragma once

#include <array>

#include "platform/instance.h"
#include "state/game_types.h"

class guiInGameManager;
class guiInGameBox;

// The rack of nine food boxes under the counter, one per food kind.
class guiInGameBoxManager : public platform::Instance {
  public:
    guiInGameBoxManager();
    void draw() override;

    std::array<platform::Handle<guiInGameBox>, kFoodKindCount> foodBox;
    platform::Handle<guiInGameManager> parentsManager;
};
