#include "menus/held_button_repeat.h"

#include <algorithm>
#include <array>

namespace {

// The first repeats come closer and closer together until the button runs every frame.
constexpr std::array<int, 4> kFirstRepeats{15, 25, 30, 33};
constexpr int kEveryFrameFrom = 35;

}  // namespace

bool isHeldRepeatFrame(int heldFrames) {
    if (heldFrames >= kEveryFrameFrom) return true;
    return std::find(kFirstRepeats.begin(), kFirstRepeats.end(), heldFrames) != kFirstRepeats.end();
}
