#pragma once

#include "platform/graphics.h"

// The evening over a lesson's street, as the business day lays it: dark blue with the city's
// lantern light, at an opacity of the clock. The off-screen picture is kept between frames and
// made again when the system has discarded it.
class LessonNightLayer {
  public:
    LessonNightLayer() = default;
    ~LessonNightLayer();
    LessonNightLayer(const LessonNightLayer&) = delete;
    LessonNightLayer& operator=(const LessonNightLayer&) = delete;

    // Lays the night over the room at the given clock (hour * 60 + minute), lit for the city.
    void draw(int minuteOfDay, int city);

  private:
    platform::SurfaceId surface_ = platform::kNoSurface;
};
