/*
 * Opens and closes TTF fonts through the table from fontLibrary(), initialising SDL_ttf when a
 * font is first opened.
 */
#include "platform/sdl/game_font.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/font_files.h"
#include "platform/sdl/font_library.h"

namespace platform {

TTF_Font* openGameFont(Font font, double pixelsPerUnit) {
    const FontLibrary* ttf = fontLibrary();
    if (!ttf || (!ttf->WasInit() && ttf->Init() != 0)) return nullptr;
    const FontFace face = fontFace(font);
    const std::string path = std::string(fontDirectory()) + "/" + face.file;
    // Rounds to whole pixels and never asks for less than 1: 12.5 becomes 13, while 0.3 would
    // round to 0 and becomes 1.
    const int px = std::max(1, static_cast<int>(std::lround(face.emUnits * pixelsPerUnit)));
    TTF_Font* f = ttf->OpenFont(path.c_str(), px);
    if (f) ttf->SetFontHinting(f, TTF_HINTING_LIGHT);
    return f;
}

void closeGameFont(TTF_Font* font) {
    // A font was only ever opened through the loaded library.
    if (font) fontLibrary()->CloseFont(font);
}

}  // namespace platform
