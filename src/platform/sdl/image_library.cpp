/*
 * Binds the SDL_image calls for rasterising SVG and saving PNG through loadOnce; should either be
 * absent, callers get null and neither can be used.
 */
#include "platform/sdl/image_library.h"

#include "platform/sdl/loaded_library.h"

namespace platform {

const ImageLibrary* imageLibrary() {
    return loadOnce<ImageLibrary>({"libSDL2_image-2.0.so.0", "libSDL2_image.so", "SDL2_image.dll"},
                                  [](const LoadedLibrary& l, ImageLibrary& m) {
                                      return l.bind("IMG_LoadSizedSVG_RW", &m.LoadSizedSVG_RW) &&
                                             l.bind("IMG_SavePNG", &m.SavePNG);
                                  });
}

}  // namespace platform
