#pragma once

#include <optional>
#include <string>

namespace platform {

// Where a desktop window stands and how big it is, in screen coordinates.
struct WindowPlacement {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowPlacement&) const = default;
};

// The first window on a display (its usable area, without panels and docks): two thirds of the
// usable height in the game's 2:3 portrait proportion, never larger than the area, centred.
WindowPlacement firstWindowPlacement(const WindowPlacement& usable);
// A remembered placement brought onto the usable area: no larger than it, and wholly inside it.
WindowPlacement fitOnDisplay(const WindowPlacement& remembered, const WindowPlacement& usable);

// The small file that remembers the window between runs.
inline constexpr const char* kWindowPlacementFile = "window.ini";
std::string windowPlacementText(const WindowPlacement& placement);
// Nothing when the text is not a whole placement with a positive size.
std::optional<WindowPlacement> parseWindowPlacement(const std::string& text);

}  // namespace platform
