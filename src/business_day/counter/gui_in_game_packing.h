#pragma once

#include <array>

#include "platform/instance.h"

class guiInGameManager;
class sysInGamePhoneManager;
class guiInGamePopUpQuest;

// The packing box: a matching skewer let go over it is packed and sold. Packing runs in three
// phases of 20 frames (lid on, box away, new box up); only an idle box takes a sale.
class guiInGamePacking : public platform::Instance {
  public:
    guiInGamePacking();
    void step() override;
    void draw() override;
    void onTouchHeld(double x, double y) override;
    void onTouchReleased(double x, double y) override;

    // Starts packing a sold skewer.
    void startPacking(const std::array<int, 4>& soldFood, int soldSauce);
    // Turns a skewer away: the refusal sound, and a red cross over the box so the player sees
    // which drop was refused.
    void refuseSkewer();

    int animStatus = 0;
    std::array<double, 3> animPhase{0, 0, 0};
    int isOpened = 0;
    std::array<int, 4> food{-1, -1, -1, -1};
    int sauce = -1;
    // Frames the red cross of the last refusal still shows.
    int refusedCount = 0;
    static constexpr int kRefusedFrames = 30;
    platform::Handle<sysInGamePhoneManager> phoneManager;
    platform::Handle<guiInGamePopUpQuest> popUpQuest;
    platform::Handle<guiInGameManager> parentsManager;
};

// The red cross over a packing box at (x, y), with `framesLeft` of its showing still to go; the
// lessons' imitation of the counter shows it too.
void drawPackingRefusal(double x, double y, int framesLeft);

// The packed skewer: the box's four foods closer together (4 units apart), without cooking
// tint, always with the given sauce.
void drawSkewerPacking(const guiInGamePacking& box, double x, double y, int sauce,
                       double alpha = 1);
