#include "platform/sdl/window_renderer.h"

#include <filesystem>

namespace platform {

WindowRenderer chooseWindowRenderer(const std::string& gpuDeviceFolder, bool rendererNamed) {
    if (rendererNamed || gpuDeviceFolder.empty()) return WindowRenderer::Accelerated;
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

}  // namespace platform
