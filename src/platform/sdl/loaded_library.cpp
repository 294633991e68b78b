/*
 * Tries library names in order until one loads; the handle is never closed, so bound pointers
 * outlive the LoadedLibrary.
 */
#include "platform/sdl/loaded_library.h"

#include <SDL.h>

namespace platform {

LoadedLibrary::LoadedLibrary(std::initializer_list<const char*> names) {
    for (const char* name : names)
        if ((handle_ = SDL_LoadObject(name))) break;
}

void* LoadedLibrary::find(const char* name) const {
    return handle_ ? SDL_LoadFunction(handle_, name) : nullptr;
}

}  // namespace platform
