#pragma once

#include "platform/instance.h"

// Whether a touch point lies strictly inside an object's rectangle; false for a missing object.
inline bool touchOver(const platform::Instance* object, double x, double y) {
    if (!object) return false;
    const auto box = object->hitBox();
    return box && platform::strictlyInside(*box, x, y);
}
