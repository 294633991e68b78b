#pragma once

#include "platform/graphics.h"

namespace platform {

// The typeface file and size of each game font. Sizes are in view units (the em square).
struct FontFace {
    const char* file;
    double emUnits;
};

constexpr FontFace fontFace(Font font) {
    // A rounded face for the game's voice, a plain bold gothic where text must read at 7 units.
    return font == Font::General ? FontFace{"NanumSquareRoundB.ttf", 10.0}
                                 : FontFace{"NanumGothicBold.ttf", 8.0};
}

// Folder of the font files: the build's choice, overridable for installed copies.
const char* fontDirectory();

}  // namespace platform
