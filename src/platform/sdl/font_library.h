#pragma once

#include <SDL_ttf.h>

namespace platform {

// SDL_ttf, loaded when text is first drawn rather than linked: its shaping and font libraries
// are not needed for the first frame. Only the calls the game makes.
struct FontLibrary {
    decltype(&TTF_WasInit) WasInit;
    decltype(&TTF_Init) Init;
    decltype(&TTF_OpenFont) OpenFont;
    decltype(&TTF_SetFontHinting) SetFontHinting;
    decltype(&TTF_CloseFont) CloseFont;
    decltype(&TTF_RenderUTF8_Blended) RenderUTF8_Blended;
};

// The library, loaded on the first call (by any thread); null when it is missing or lacks a call.
const FontLibrary* fontLibrary();

}  // namespace platform
