#pragma once

#include "platform/instance.h"

// The game's own banner, drawn in the advertising strip of the banner rooms so the strip is
// never empty; the service's banner, when it shows, lies over it.
class originalBanner : public platform::Instance {
  public:
    originalBanner();
    void draw() override;

  private:
    platform::SpriteId picture_;
};
