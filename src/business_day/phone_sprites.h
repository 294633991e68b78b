#pragma once

#include "platform/sprite_catalog.h"

namespace platform {
class Graphics;
}

// The phone's pictures, looked up once per object.
struct PhoneSprites {
    platform::SpriteId screen;       // frame 0 the screen, frame 1 its dark frame
    platform::SpriteId appIcon;      // frame = app number
    platform::SpriteId appPanel;     // frame = app number
    platform::SpriteId weather;      // frame = weather code
    platform::SpriteId exitButton;   // 0 yes, 1 yes pressed, 2 no, 3 no pressed
    platform::SpriteId gaugeButton;  // 0 down, 1 down pressed, 2 up, 3 up pressed
    platform::SpriteId gaugeCell;
    platform::SpriteId longButton;       // frame 1 while pressed
    platform::SpriteId language;         // 0 English, 1 Korean
    platform::SpriteId languageOutline;  // frame 1 around the selected language
    platform::SpriteId portrait;         // frame 0 male, 1 female
    platform::SpriteId gender;           // frame 0 male, 1 female
    platform::SpriteId place;
    platform::SpriteId mapMarker;  // frame = city
    platform::SpriteId cityMap;    // frame = city
    platform::SpriteId foodIcon;   // frame = food kind

    static PhoneSprites load(const platform::Graphics& g);
};
