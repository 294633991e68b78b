#pragma once

#include "business_day/phone/phone_sprites.h"
#include "platform/instance.h"

class sysInGamePhoneManager;

// The phone's screen, which slides up from below while the phone is up.
class guiInGamePhoneScreen : public platform::Instance {
  public:
    guiInGamePhoneScreen();
    void step() override;
    void draw() override;
    const PhoneSprites& sprites() const { return sprites_; }

    double tempY = 240;
    int isFinished = 0;
    double alphaBlackSwitch = 0;
    platform::Handle<sysInGamePhoneManager> parentsSystem;

  private:
    PhoneSprites sprites_;
};
