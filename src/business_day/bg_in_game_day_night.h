#pragma once

#include "platform/graphics.h"
#include "platform/instance.h"

class sysInGame;

// The evening: a dark-blue layer with the lanterns' light, laid over the street as it gets late.
class bgInGameDayNight : public platform::Instance {
  public:
    bgInGameDayNight();
    ~bgInGameDayNight() override;
    void draw() override;

    platform::SurfaceId surfaceDay = platform::kNoSurface;
    platform::Handle<sysInGame> parentsSystem;
};

// Opacity of the night layer at a minute of the day (hour * 60 + minute): clear from 08:00 to
// 18:00, then darkening by a sixth an hour (half at 21:00, two thirds at 22:00), full night
// from midnight to 02:00 and lifting again towards 08:00.
double getAlphaByTimer(int minuteOfDay);
