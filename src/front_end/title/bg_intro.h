#pragma once

#include "platform/cached_layer.h"
#include "platform/instance.h"

class sysIntro;

// The street behind the title: sky, the current city's ground and buildings, and the truck.
class bgIntro : public platform::Instance {
  public:
    bgIntro();
    void draw() override;

    platform::Handle<sysIntro> parentsSystem;

  private:
    platform::SpriteId sky_, ground_, building_, vehicle_;
    platform::CachedLayer layer_;
};
