#include "platform/sdl/game_font.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/font_files.h"

namespace platform {

TTF_Font* openGameFont(Font font, double pixelsPerUnit) {
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    const FontFace face = fontFace(font);
    const std::string path = std::string(fontDirectory()) + "/" + face.file;
    const int px = std::max(1, static_cast<int>(std::lround(face.emUnits * pixelsPerUnit)));
    TTF_Font* f = TTF_OpenFont(path.c_str(), px);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    return f;
}

}  // namespace platform
