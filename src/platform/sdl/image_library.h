#pragma once

#include <SDL_image.h>

namespace platform {

// SDL_image, loaded when a picture is first rasterised rather than linked: it brings the
// libraries of every image format it reads, of which the game uses none but SVG. Only the calls
// the game makes.
struct ImageLibrary {
    decltype(&IMG_LoadSizedSVG_RW) LoadSizedSVG_RW;
    decltype(&IMG_SavePNG) SavePNG;
};

// The library, loaded on the first call (by any thread); null when it is missing or lacks a call.
const ImageLibrary* imageLibrary();

}  // namespace platform
