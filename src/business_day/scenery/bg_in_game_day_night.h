#pragma once

#include "platform/cached_layer.h"
#include "platform/graphics.h"
#include "platform/instance.h"

class sysInGame;

// The evening: a dark-blue layer with the lanterns' light, laid over the street as it gets late.
class bgInGameDayNight : public platform::Instance {
  public:
    bgInGameDayNight();
    void draw() override;

    // Painted once per city and size; the clock only changes the opacity it is laid with.
    platform::CachedLayer surfaceDay;
    platform::Handle<sysInGame> parentsSystem;
};

// Opacity of the night layer at a minute of the day (hour * 60 + minute): clear from 08:00 to
// 18:00, then darkening by a sixth an hour (half at 21:00, two thirds at 22:00), full night
// from midnight to 02:00 and lifting again towards 08:00.
double getAlphaByTimer(int minuteOfDay);

// The night's content onto the current target: dark blue with the city's lantern light.
void paintNightLayer(platform::Graphics& g, platform::SpriteId lighting, int city);
