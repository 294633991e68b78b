#pragma once

#include <optional>
#include <string>

#include "platform/instance.h"

namespace platform {
class Runtime;
}
class sysInGamePhoneManager;
class guiInGamePopUpQuest;
class guiInGameManager;

// The phone sticking out at the top right with the clock; tapping it pulls the phone up.
class guiInGamePhone : public platform::Instance {
  public:
    guiInGamePhone();
    void step() override;
    void draw() override;
    void onReleasedOver(double x, double y) override;
    std::optional<platform::Rect> hitBox() const override;

    std::string animState = "Pause";
    int inAnimation = 0;
    platform::Handle<sysInGamePhoneManager> phoneManager;
    platform::Handle<guiInGamePopUpQuest> popUpQuest;
    platform::Handle<guiInGameManager> parentsManager;
};

// Whether a first-day lesson runs, which keeps the phone down.
bool phoneLessonRunning(const platform::Runtime& rt);

// Resting height of the icon, how far it dips, and where it counts as gone off the top.
inline constexpr double kPhoneIconRestY = 8;
inline constexpr double kPhoneIconDipY = 11;
inline constexpr double kPhoneIconGoneY = -52;
inline constexpr double kPhoneIconSpeed = 7;
