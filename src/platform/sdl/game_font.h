#pragma once

#include <SDL_ttf.h>

#include "platform/graphics.h"

namespace platform {

// Opens a game font for drawing at the given pixels per unit; null when the file is missing.
TTF_Font* openGameFont(Font font, double pixelsPerUnit);
void closeGameFont(TTF_Font* font);

}  // namespace platform
