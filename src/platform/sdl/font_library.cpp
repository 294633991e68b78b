#include "platform/sdl/font_library.h"

#include "platform/sdl/loaded_library.h"

namespace platform {

namespace {

const FontLibrary* load() {
    const LoadedLibrary library{"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so", "SDL2_ttf.dll"};
    static FontLibrary m;
    const bool all = library.bind("TTF_WasInit", &m.WasInit) && library.bind("TTF_Init", &m.Init) &&
                     library.bind("TTF_OpenFont", &m.OpenFont) &&
                     library.bind("TTF_SetFontHinting", &m.SetFontHinting) &&
                     library.bind("TTF_CloseFont", &m.CloseFont) &&
                     library.bind("TTF_RenderUTF8_Blended", &m.RenderUTF8_Blended);
    return all ? &m : nullptr;
}

}  // namespace

const FontLibrary* fontLibrary() {
    static const FontLibrary* loaded = load();
    return loaded;
}

}  // namespace platform
