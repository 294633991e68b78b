/*
 * Chooses between an accelerated and a software renderer for a window, going by the X server's
 * answer first and the system's render nodes when it has none.
 */
#include "platform/sdl/window_renderer.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <filesystem>

namespace platform {

WindowRenderer chooseWindowRenderer(const std::string& gpuDeviceFolder,
                                    std::optional<bool> displayDirect, bool rendererNamed) {
    // An empty folder name gives Accelerated even when displayDirect is false.
    if (rendererNamed || gpuDeviceFolder.empty()) return WindowRenderer::Accelerated;
    if (displayDirect)
        return *displayDirect ? WindowRenderer::Accelerated : WindowRenderer::Software;
    // A folder that cannot be opened sets ec and yields no entries, so the result is Software; an
    // entry such as renderD128 gives Accelerated.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(gpuDeviceFolder, ec))
        if (entry.path().filename().string().starts_with("renderD"))
            return WindowRenderer::Accelerated;
    return WindowRenderer::Software;
}

std::string gpuDeviceFolder() {
#if defined(__linux__) && !defined(__ANDROID__)
    return "/dev/dri";
#else
    return {};
#endif
}

std::optional<bool> displayRendersDirectly(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL checks this version before it fills the struct, so it must be set first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    // SDL already has Xlib loaded for its X11 driver; the one call needs no link of our own.
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    static void* xlib = SDL_LoadObject("libX11.so.6");
    static auto query =
        xlib ? reinterpret_cast<QueryExtension>(SDL_LoadFunction(xlib, "XQueryExtension"))
             : nullptr;
    if (!query) return std::nullopt;
    // One of these is enough; false means the X server has none of them, while nullopt leaves the
    // choice to the device folder.
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        if (query(info.info.x11.display, extension, &opcode, &event, &error)) return true;
    }
    return false;
#else
    (void)window;
    return std::nullopt;
#endif
}

}  // namespace platform
