#pragma once

#include "progress/banners/global_alarm_parents.h"

// An earned achievement level: the banner fades in showing the goal just met, shines, turns
// over to the next goal (or "completed"), fades out and leaves; 102 frames in all.
class globalAlarmAchievement : public globalAlarmParents {
  public:
    globalAlarmAchievement();
    void step() override;
    void draw() override;

    double glazierAlpha = -10;
    double glazierAlphaLimit = 10;
    // 0 before the reveal, 1 after.
    int achievementState = 0;
    int achievementNumber = 0;
    // The badge frame; the text shows the level one below it (the developer's page: the same).
    int achievementLevel = 0;

  private:
    void stepLife();
    platform::SpriteId badge_, highlight_, glazier_;
};
