#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/input.h"

namespace platform {

// Scripted input, one event a line: "<frame> down|move|up <x> <y>", "<frame> key <name>",
// "<frame> text <utf-8>"; "#" starts a comment. Frames count from 0.
class InputScript {
  public:
    // False with a message naming the line when the script cannot be read.
    bool parse(const std::string& text, std::string* error);
    bool load(const std::string& path, std::string* error);
    // Adds the events of this frame to the input.
    void apply(std::uint64_t frame, FrameInput& input) const;
    bool empty() const { return frames_.empty(); }

  private:
    std::map<std::uint64_t, FrameInput> frames_;
};

bool keyFromName(const std::string& name, Key* key);

}  // namespace platform
