#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/instance.h"

class guiInGameManager;
class sysInGamePhoneManager;
class guiInGamePopUpQuest;

// A skewer: threaded on the board, grilled on one grill, then sauced and served at the packing
// box or thrown away. Its position is the foot of its stick.
class objInGameSkewer : public platform::Instance {
  public:
    explicit objInGameSkewer(int firstFood);
    void step() override;
    void draw() override;
    void onHeldOver(double x, double y) override;
    void onTouchReleased(double x, double y) override;
    // The stick with its foods, so that a finger anywhere on it picks it up.
    std::optional<platform::Rect> hitBox() const override;

    // "BOARD", or "GRILL" followed by the grill number.
    std::string skewerState = "BOARD";
    std::array<int, 4> food{-1, -1, -1, -1};
    int sauce = -1;
    double gaugeCount = 0;
    int isSelected = 0;
    platform::Handle<guiInGameManager> parentsManager;
    platform::Handle<sysInGamePhoneManager> phoneManager;
    platform::Handle<guiInGamePopUpQuest> popUpQuest;

    // The grill it lies on, or -1 on the board.
    int grillNumber() const;
    int foodCount() const;

  private:
    void letGo(double x, double y);
    void moveToGrill(int grill);
    void throwAway();
    platform::SpriteId gaugeBase_, gaugeGreen_;
};

inline constexpr double kGaugeStep = 0.05;
inline constexpr double kGaugeFull = 16;
