#pragma once

#include "platform/sprite_catalog.h"

namespace platform {
class Graphics;
}

// The phone's pictures, looked up once per object. (sx, sy) is the screen's centre; each entry
// says where the game draws the picture, so the art can put its origin there.
struct PhoneSprites {
    platform::SpriteId screen;    // (sx, sy), centred; frame 0 the screen, 1 its dark frame
    platform::SpriteId appIcon;   // (sx + 30 (c - 1), sy + 2 + 32 r), top centre; frame = app
    platform::SpriteId appPanel;  // (sx, sy), centred; frame = app
    platform::SpriteId weather;   // top left: home (sx + 10, sy - 30), city app (sx + 24, sy + 20)
    platform::SpriteId exitButton;   // top left at (sx - 55, sy + 16) and (sx, sy + 16), 55 x 16;
                                     // 0 yes, 1 yes pressed, 2 no, 3 no pressed
    platform::SpriteId gaugeButton;  // top left at the button's corner; 0 down, 1 down pressed,
                                     // 2 up, 3 up pressed
    platform::SpriteId gaugeCell;    // top left, 8 apart from (sx - 11, sy - 41)
    platform::SpriteId longButton;   // top centre at (sx, sy + 1); frame 1 while pressed
    platform::SpriteId language;     // top centre at (sx -/+ 21, sy + 30); 0 English, 1 Korean
    platform::SpriteId languageOutline;  // under the selected one, same place
    platform::SpriteId portrait;   // ID card, top left at (sx - 46, sy - 40); 0 male, 1 female
    platform::SpriteId gender;     // ID card, top left at (sx - 9, sy - 12); 0 male, 1 female
    platform::SpriteId place;      // ID card, top left at (sx - 9, sy - 40)
    platform::SpriteId mapMarker;  // centred: report (sx - 39, sy - 38), city app (sx, sy - 33)
    platform::SpriteId cityMap;    // city app, top left at (sx - 48, sy - 54); frame = city
    platform::SpriteId foodIcon;   // centred: inventory cells, city app (sx - 20, sy + 26)

    static PhoneSprites load(const platform::Graphics& g);
};
