#include "platform/sdl/window_true_size.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace platform {

bool trueWindowSize(SDL_Window* window, int* width, int* height) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    // SDL already has Xlib loaded for its X11 driver; asking it for the one call spares the
    // game a link to Xlib of its own.
    using GetAttributes = Status (*)(Display*, Window, XWindowAttributes*);
    static void* xlib = SDL_LoadObject("libX11.so.6");
    static auto getAttributes =
        xlib ? reinterpret_cast<GetAttributes>(SDL_LoadFunction(xlib, "XGetWindowAttributes"))
             : nullptr;
    XWindowAttributes attributes;
    if (!getAttributes || !getAttributes(info.info.x11.display, info.info.x11.window, &attributes))
        return false;
    *width = attributes.width;
    *height = attributes.height;
    return true;
#else
    (void)window;
    (void)width;
    (void)height;
    return false;
#endif
}

}  // namespace platform
