#pragma once

#include "platform/graphics.h"
#include "platform/instance.h"

class sysInGame;

// The evening: a dark-blue layer with the lanterns' light, laid over the street as it gets late.
class bgInGameDayNight : public platform::Instance {
  public:
    bgInGameDayNight();
    void draw() override;

    platform::SurfaceId surfaceDay = platform::kNoSurface;
    platform::Handle<sysInGame> parentsSystem;
};
