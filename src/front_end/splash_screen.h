#pragma once

#include "platform/instance.h"

// The opening picture: fades in, holds and fades out over 30 frames each, shows one empty
// frame and then leaves for the title.
class splashScreen : public platform::Instance {
  public:
    splashScreen();
    void step() override;
    void draw() override;

    int alphaState = 0;  // 0 fading in, 1 holding, 2 fading out, 3 done
    int alphaUp = 30;
    int alphaStay = 30;
    int alphaDown = 30;
};
