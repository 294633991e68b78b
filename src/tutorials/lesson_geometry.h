#pragma once

#include <cmath>

#include "platform/geometry.h"

// The lessons place everything relative to a few points of the room: its centre (rounded to
// whole units), its right and bottom edges and the banner strip's height.
struct LessonGeometry {
    double w = 160, h = 240;  // the room's width and height
    double c = 80, m = 120;   // its centre, rounded
    double b = 0;             // the banner strip above the lesson's top bar

    static LessonGeometry ofRoom(double width, double height, double banner = 0) {
        return {width, height, static_cast<double>(std::lround(width / 2)),
                static_cast<double>(std::lround(height / 2)), banner};
    }
};

// What a coordinate of a lesson table is measured from.
enum class From { Origin, C, M, W, H, B };

struct LessonCoord {
    From from = From::Origin;
    double offset = 0;

    constexpr double in(const LessonGeometry& g) const {
        switch (from) {
            case From::C:
                return g.c + offset;
            case From::M:
                return g.m + offset;
            case From::W:
                return g.w + offset;
            case From::H:
                return g.h + offset;
            case From::B:
                return g.b + offset;
            case From::Origin:
                break;
        }
        return offset;
    }
};

// Short spellings for the tables: c(-80) is 80 units left of the centre, h(-28) 28 above the
// bottom, at(8) an absolute 8.
namespace lesson_coords {
constexpr LessonCoord at(double v) {
    return {From::Origin, v};
}
constexpr LessonCoord c(double v) {
    return {From::C, v};
}
constexpr LessonCoord m(double v) {
    return {From::M, v};
}
constexpr LessonCoord w(double v) {
    return {From::W, v};
}
constexpr LessonCoord h(double v) {
    return {From::H, v};
}
constexpr LessonCoord b(double v) {
    return {From::B, v};
}
}  // namespace lesson_coords

// A touch area by its edges; every lesson area is open (strict on all four sides).
struct LessonArea {
    LessonCoord left, top, right, bottom;

    constexpr platform::Rect in(const LessonGeometry& g) const {
        return {left.in(g), top.in(g), right.in(g), bottom.in(g)};
    }
    bool contains(const LessonGeometry& g, double x, double y) const {
        return platform::strictlyInside(in(g), x, y);
    }
};

// A rectangle to point at, by its top-left corner and size.
struct LessonBox {
    LessonCoord x, y;
    double width, height;

    constexpr platform::Rect in(const LessonGeometry& g) const {
        return platform::Rect::fromSize(x.in(g), y.in(g), width, height);
    }
};
