#pragma once

#include <optional>

#include "platform/instance.h"

class sysInGamePhoneManager;
class guiInGamePopUpQuest;
class guiInGameBoxManager;

// One food box: a tap threads one unit of its kind onto the stick on the board.
class guiInGameBox : public platform::Instance {
  public:
    explicit guiInGameBox(int kind);
    void draw() override;
    void onPressedOver(double x, double y) override;
    // One box spacing wide: neighbouring pictures share their outline, a tap never hits two.
    std::optional<platform::Rect> hitBox() const override;

    int boxNumber = 0;
    platform::Handle<sysInGamePhoneManager> phoneManager;
    platform::Handle<guiInGamePopUpQuest> popUpQuest;
    platform::Handle<guiInGameBoxManager> parentsManager;

  private:
    platform::SpriteId icon_;
};

// The food icon's frame for a box whose city is not licensed.
inline constexpr int kLockedFoodIcon = 9;
// Distance from one box to the next.
inline constexpr double kBoxSpacing = 17;
