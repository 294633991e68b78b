#pragma once

#include "platform/cached_layer.h"

// The evening over a lesson's street, as the business day lays it: dark blue with the city's
// lantern light, at an opacity of the clock; painted once per city, laid with the clock's opacity.
class LessonNightLayer {
  public:
    // Lays the night over the room at the given clock (hour * 60 + minute), lit for the city.
    void draw(int minuteOfDay, int city);

  private:
    platform::CachedLayer layer_;
};
