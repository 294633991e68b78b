#include "platform/sdl/image_library.h"

#include "platform/sdl/loaded_library.h"

namespace platform {

namespace {

const ImageLibrary* load() {
    const LoadedLibrary library{"libSDL2_image-2.0.so.0", "libSDL2_image.so", "SDL2_image.dll"};
    static ImageLibrary m;
    const bool all = library.bind("IMG_LoadSizedSVG_RW", &m.LoadSizedSVG_RW) &&
                     library.bind("IMG_SavePNG", &m.SavePNG);
    return all ? &m : nullptr;
}

}  // namespace

const ImageLibrary* imageLibrary() {
    static const ImageLibrary* loaded = load();
    return loaded;
}

}  // namespace platform
