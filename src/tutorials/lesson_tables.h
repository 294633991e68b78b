#pragma once

#include <algorithm>
#include <span>

#include "tutorials/lesson_geometry.h"

// Pieces of the lessons' step tables.

// A pointer shown while a step waits: its direction text and the rectangle it marks.
struct LessonPointer {
    int step;
    const char* direction;
    LessonBox box;
};

// Whether a line number is in a sorted list (lock points, speaker changes).
inline bool lineListed(std::span<const int> lines, int line) {
    return std::binary_search(lines.begin(), lines.end(), line);
}
