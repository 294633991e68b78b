/*
 * Works out where the desktop window opens and turns its placement into INI text and back. Text
 * that parses can still name a spot off the present display, so fitOnDisplay is a separate step.
 */
#include "platform/window_placement.h"

#include <SimpleIni.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The default view is 160 x 240 units: the window opens in that proportion.
constexpr double kPortraitWidthPerHeight = 2.0 / 3.0;
constexpr const char* kSection = "Window";

}  // namespace

// A usable area of 1920 x 1080 at (0, 0) gives height 720, width 480 and position (720, 180). At
// 400 x 1200 the height of 800 would need a width of 533, so the width becomes 400 and the height
// 600.
WindowPlacement firstWindowPlacement(const WindowPlacement& usable) {
    int h = static_cast<int>(std::lround(usable.height * 2.0 / 3.0));
    int w = static_cast<int>(std::lround(h * kPortraitWidthPerHeight));
    if (w > usable.width) {  // a display narrower than tall: the width decides
        w = usable.width;
        h = static_cast<int>(std::lround(w / kPortraitWidthPerHeight));
    }
    w = std::max(1, w);
    h = std::max(1, h);
    return {usable.x + (usable.width - w) / 2, usable.y + (usable.height - h) / 2, w, h};
}

WindowPlacement fitOnDisplay(const WindowPlacement& remembered, const WindowPlacement& usable) {
    WindowPlacement p = remembered;
    p.width = std::clamp(p.width, 1, std::max(1, usable.width));
    p.height = std::clamp(p.height, 1, std::max(1, usable.height));
    // The size is clamped first because the furthest position depends on it: on a 1920 wide area,
    // a 480 wide window remembered at x 1800 moves to 1440.
    p.x = std::clamp(p.x, usable.x, usable.x + usable.width - p.width);
    p.y = std::clamp(p.y, usable.y, usable.y + usable.height - p.height);
    return p;
}

std::string windowPlacementText(const WindowPlacement& p) {
    return "[Window]\nx = " + std::to_string(p.x) + "\ny = " + std::to_string(p.y) +
           "\nwidth = " + std::to_string(p.width) + "\nheight = " + std::to_string(p.height) + "\n";
}

std::optional<WindowPlacement> parseWindowPlacement(const std::string& text) {
    CSimpleIniA ini;
    if (ini.LoadData(text.data(), text.size()) < 0) return std::nullopt;
    for (const char* key : {"x", "y", "width", "height"})
        if (!ini.GetValue(kSection, key)) return std::nullopt;
    auto get = [&](const char* key) {
        return static_cast<int>(ini.GetLongValue(kSection, key, 0));
    };
    // A value that is not a number reads as 0, which rejects a width or height but passes as a
    // position. Negative positions are valid.
    WindowPlacement p{get("x"), get("y"), get("width"), get("height")};
    if (p.width <= 0 || p.height <= 0) return std::nullopt;
    return p;
}

}  // namespace platform
