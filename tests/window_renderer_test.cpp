#include "platform/sdl/window_renderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

using platform::WindowRenderer;

// A devices folder as a machine shows it: which entries it holds decides whether GL is a GPU
// or one emulated on the CPU.
TEST(WindowRenderer, SoftwareOnlyWhereNoGpuCanRenderAndNoRendererIsNamed) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("skewer-window-renderer-" + std::to_string(::getpid()));
    struct Case {
        const char* name;
        std::vector<const char*> entries;  // nullptr: the folder does not exist
        bool named;
        WindowRenderer expected;
    };
    for (const Case& c : {
             Case{"no devices folder (a container, a server)",
                  {nullptr},
                  false,
                  WindowRenderer::Software},
             // A display-only device (a virtual screen, firmware's framebuffer) renders nothing.
             Case{"display-only card", {"card0"}, false, WindowRenderer::Software},
             Case{"GPU with a render node",
                  {"card0", "renderD128"},
                  false,
                  WindowRenderer::Accelerated},
             Case{"renderer named by the player", {nullptr}, true, WindowRenderer::Accelerated},
         }) {
        std::filesystem::remove_all(root);
        if (c.entries.front()) {
            std::filesystem::create_directories(root);
            for (const char* e : c.entries) std::ofstream(root / e) << "";
        }
        EXPECT_EQ(platform::chooseWindowRenderer(root.string(), c.named), c.expected) << c.name;
    }
    std::filesystem::remove_all(root);
    // Where GPUs are not found through a devices folder, one is taken to be there.
    EXPECT_EQ(platform::chooseWindowRenderer("", false), WindowRenderer::Accelerated);
}

}  // namespace
