#pragma once

// A held plus or minus button repeats on its own, slowly at first and then every frame:
// `heldFrames` counts from 1 in the frame of the press.
bool isHeldRepeatFrame(int heldFrames);
