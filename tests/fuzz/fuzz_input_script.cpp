// Any bytes as an --input script: it is read or refused with a short message, and what it
// holds can be fed to frames.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_game.h"
#include "platform/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::InputScript script;
    std::string error;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!script.parse(text, &error)) {
        require(!error.empty(), "a refused script without a message");
        // The line number, the reason and at most 80 code points (4 bytes each) of the line.
        require(error.size() < 80 * 4 + 120, "a message quoting too much of its line");
        return 0;
    }
    for (std::uint64_t frame = 0; frame < 64; ++frame) {
        platform::FrameInput in;
        script.apply(frame, in);
        for (const auto& touch : in.touches)
            require(std::isfinite(touch.x) && std::isfinite(touch.y), "a touch off every screen");
    }
    return 0;
}
