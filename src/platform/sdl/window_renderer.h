#pragma once

#include <optional>
#include <string>

struct SDL_Window;

namespace platform {

// How a window's frames are drawn.
enum class WindowRenderer {
    // The GPU, through SDL's OpenGL (or other accelerated) renderer.
    Accelerated,
    // SDL's own renderer on the CPU, the one the headless back end draws with, shown through the
    // window system's shared-memory images.
    Software,
};

// With no GPU to draw on, an accelerated renderer is a GPU emulated on the CPU (Mesa's
// llvmpipe): it keeps its code generator in memory (some 60 MiB), a thread per core, and a
// compiler pass for every new kind of draw. SDL's own software renderer draws the same frames in
// about half the time and a quarter of the memory. On an X server, a GPU draws the window when
// the server offers direct rendering (DRI3, DRI2, or NVIDIA's own); a virtual frame buffer offers
// none and leaves GL to the CPU. Elsewhere on Linux a GPU that can draw shows as a render node in
// the devices folder (/dev/dri). A renderer the player names through SDL_RENDER_DRIVER is always
// left to SDL.
WindowRenderer chooseWindowRenderer(const std::string& gpuDeviceFolder,
                                    std::optional<bool> displayDirect, bool rendererNamed);

// The devices folder to look in, or empty where GPUs are not found that way (there a GPU is
// taken to be present).
std::string gpuDeviceFolder();

// Whether the window's X server offers direct rendering; unknown on other window systems.
std::optional<bool> displayRendersDirectly(SDL_Window* window);

}  // namespace platform
