#pragma once

#include "progress/banners/global_alarm_parents.h"

// A refused action's reason: shown at full strength at once, held for 60 frames, faded out over
// 20, gone at the 81st. It climbs to a freed row twice as fast as an achievement banner.
class globalAlarmWarning : public globalAlarmParents {
  public:
    globalAlarmWarning();
    void step() override;
    void draw() override;

    // The warning code: 0 more money, 1 more food, 2 vehicle first.
    int warningState = 0;

  private:
    platform::SpriteId badge_, highlight_;
};
