#include "platform/sdl/window_renderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace {

using platform::WindowRenderer;

// A devices folder as a machine shows it, and whether its display renders directly: together
// they decide whether GL is a GPU or one emulated on the CPU.
TEST(WindowRenderer, SoftwareOnlyWhereNoGpuCanDrawTheWindowAndNoRendererIsNamed) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("skewer-window-renderer-" + std::to_string(::getpid()));
    const std::optional<bool> unknown, direct = true, indirect = false;
    struct Case {
        const char* name;
        std::vector<const char*> entries;  // nullptr: the folder does not exist
        std::optional<bool> display;       // whether the X server renders directly
        bool named;
        WindowRenderer expected;
    };
    for (const Case& c : {
             Case{"no devices folder (a container, a server)",
                  {nullptr},
                  unknown,
                  false,
                  WindowRenderer::Software},
             // A display-only device (a virtual screen, firmware's framebuffer) renders nothing.
             Case{"display-only card", {"card0"}, unknown, false, WindowRenderer::Software},
             Case{"GPU with a render node",
                  {"card0", "renderD128"},
                  unknown,
                  false,
                  WindowRenderer::Accelerated},
             Case{"GPU, but an X server without direct rendering (a virtual frame buffer)",
                  {"card0", "renderD128"},
                  indirect,
                  false,
                  WindowRenderer::Software},
             Case{"X server rendering directly with no render node (NVIDIA's own driver)",
                  {nullptr},
                  direct,
                  false,
                  WindowRenderer::Accelerated},
             Case{"renderer named by the player",
                  {nullptr},
                  indirect,
                  true,
                  WindowRenderer::Accelerated},
         }) {
        std::filesystem::remove_all(root);
        if (c.entries.front()) {
            std::filesystem::create_directories(root);
            for (const char* e : c.entries) std::ofstream(root / e) << "";
        }
        EXPECT_EQ(platform::chooseWindowRenderer(root.string(), c.display, c.named), c.expected)
            << c.name;
    }
    std::filesystem::remove_all(root);
    // Where GPUs are not found through a devices folder, one is taken to be there.
    EXPECT_EQ(platform::chooseWindowRenderer("", indirect, false), WindowRenderer::Accelerated);
}

}  // namespace
