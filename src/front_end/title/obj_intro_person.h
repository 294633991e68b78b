#pragma once

#include "platform/instance.h"

// One of the 18 walking figures of the title street, for index city × 2 + gender.
platform::SpriteId getSpriteIndexIntroPerson(int index);

// A passer-by crossing the title street at one unit per frame.
class objIntroPerson : public platform::Instance {
  public:
    objIntroPerson(int gender, int direction);
    void step() override;
    void draw() override;

    int gender = 0;
    int direction = 0;  // 0 walks to the left, 1 to the right
    double imageIndex = 0;
    static constexpr double kImageSpeed = 0.2;
};
