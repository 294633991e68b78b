/*
 * Fills a table of SDL_ttf function pointers through loadOnce, which keeps the outcome, null
 * included, so a failed load is not tried again.
 */
#include "platform/sdl/font_library.h"

#include "platform/sdl/loaded_library.h"

namespace platform {

const FontLibrary* fontLibrary() {
    return loadOnce<FontLibrary>({"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so", "SDL2_ttf.dll"},
                                 [](const LoadedLibrary& l, FontLibrary& m) {
                                     // The chain stops at the first name that does not bind, and
                                     // loadOnce then returns null rather than a half-filled table.
                                     return l.bind("TTF_WasInit", &m.WasInit) &&
                                            l.bind("TTF_Init", &m.Init) &&
                                            l.bind("TTF_OpenFont", &m.OpenFont) &&
                                            l.bind("TTF_SetFontHinting", &m.SetFontHinting) &&
                                            l.bind("TTF_CloseFont", &m.CloseFont) &&
                                            l.bind("TTF_RenderUTF8_Blended", &m.RenderUTF8_Blended);
                                 });
}

}  // namespace platform
