#pragma once

#include <cstdint>
#include <optional>

namespace platform {
class Host;
class InputScript;
class Runtime;
}  // namespace platform

// One frame of the game: input gathered, the script's and the built-in player's touches added,
// the runtime advanced and drawn. The desktop loop calls it between waits for the next frame's
// deadline; the browser calls it from its animation-frame callback.
class FrameStep {
  public:
    struct Options {
        std::optional<std::uint64_t> frames;  // stop after this many frames
        bool wantScreenshot = false;          // keep the last frame for a screenshot
        bool devKeys = false;
    };

    FrameStep(platform::Host& host, platform::Runtime& rt, const platform::InputScript& script,
              Options options);

    // Runs one frame; false (and no frame run) once the program should end.
    bool run();

  private:
    platform::Host& host_;
    platform::Runtime& rt_;
    const platform::InputScript& script_;
    Options options_;
};
