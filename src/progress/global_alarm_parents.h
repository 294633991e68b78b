#pragma once

#include "platform/instance.h"

// What every notification banner holds, and what the game-state record's stack compaction moves.
class globalAlarmParents : public platform::Instance {
  public:
    double baseAlpha = 0;
    double baseAlphaLimit = 20;
    // The row the banner belongs to; it moves up by one row when the banner above leaves.
    double targetY = 0;
};
