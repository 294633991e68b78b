#pragma once

#include "platform/instance.h"

class sysMain;

// A city's marker on the world map: licensed or locked look, and the door to the city's
// destination panel.
class cityMain : public platform::Instance {
  public:
    cityMain();
    void step() override;
    void onPressedOver(double x, double y) override;
    void onTouchReleased(double x, double y) override;
    // Drawn by the HUD, beneath the dimming of open panels.
    void drawOnMap() const;

    int cityNumber = 0;
    int isPressed = 0;
    platform::Handle<sysMain> parentsSystem;

  private:
    void openDestination();
};

// The marker picture of a city by its licence: the licensed set or the locked one.
platform::SpriteId cityMarkerSprite(int city);
