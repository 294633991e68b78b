#pragma once

#include <cstdint>

namespace platform {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

// An axis-aligned rectangle in view units.
struct Rect {
    double left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Rect fromSize(double x, double y, double w, double h) {
        return Rect{x, y, x + w, y + h};
    }
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

// Every control in the game accepts a touch only strictly inside its rectangle, so that two
// controls that share an edge never both react.
constexpr bool strictlyInside(const Rect& r, double x, double y) {
    return x > r.left && x < r.right && y > r.top && y < r.bottom;
}

}  // namespace platform
