/*
 * Gives the title's classes one shared centre, city index and way of placing rectangles.
 */
#include "front_end/title/intro_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"
#include "state/data_manager.h"

double introCentreX() {
    // Halves round away from zero: a room 225 wide gives 113.
    return static_cast<double>(std::lround(platform::Runtime::current().roomWidth() / 2));
}

double introCentreY() {
    return static_cast<double>(std::lround(platform::Runtime::current().roomHeight() / 2));
}

int introCity() {
    const dataManager* data = findDataManager();
    // With nine cities, a position of 12 becomes 8.
    return data ? std::clamp(data->position, 0, kCityCount - 1) : 0;
}

platform::Rect rectAround(const platform::Rect& r, double cx, double cy) {
    return {cx + r.left, cy + r.top, cx + r.right, cy + r.bottom};
}
