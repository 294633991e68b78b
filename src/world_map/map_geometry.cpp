/*
 * Places cities and roads as whole-unit offsets from the map's centre and evaluates the curve that
 * the truck drives along. Cities are found by number, roads by a pair of cities in either order. A
 * caller that needs several points can fetch the centre once and pass it in, while the single-axis
 * functions fetch it again on each call.
 */
#include "world_map/map_geometry.h"

#include <array>
#include <cmath>

#include "platform/runtime.h"
#include "state/game_types.h"

namespace {

struct Offset {
    int x, y;
};

// Offsets from the map centre, by city number.
constexpr std::array<Offset, kCityCount> kCityOffsets{{
    {-30, 14},  // Aisenfelde
    {32, 2},    // Bradfield
    {-54, 0},   // St.Chauvalis
    {-6, -9},   // Chillwood
    {-12, 49},  // Hernovah
    {4, 19},    // Chalestone
    {21, -33},  // Hygenstad
    {30, 41},   // Monteverdio
    {56, 53},   // Richshire
}};

constexpr MapPoint kNoCityPoint{160, 240};

struct Road {
    int a, b;
    Offset control;
};

// The eleven roads; each is travelled both ways with the same control point.
constexpr std::array<Road, 11> kRoads{{
    {0, 2, {-47, 12}},
    {0, 4, {-32, 43}},
    {0, 5, {-22, 23}},
    {1, 3, {30, -12}},
    {1, 6, {31, -18}},
    {1, 7, {48, 20}},
    {2, 3, {-54, -12}},
    {3, 5, {-1, 6}},
    {4, 7, {26, 59}},
    {5, 7, {14, 12}},
    {7, 8, {52, 88}},
}};

const Road* findRoad(int from, int to) {
    for (const Road& r : kRoads)
        if ((r.a == from && r.b == to) || (r.a == to && r.b == from)) return &r;
    return nullptr;
}

// Anything but an exact "Y" gives x, a lower-case "y" included.
double axisOf(MapPoint p, std::string_view axis) {
    return axis == "Y" ? p.y : p.x;
}

}  // namespace

MapPoint getMapCentre() {
    auto& rt = platform::Runtime::current();
    return {static_cast<double>(std::lround(rt.roomWidth() / 2)),
            static_cast<double>(std::lround(rt.roomHeight() / 2))};
}

MapPoint cityPointAround(int city, MapPoint centre) {
    // Besides guarding the array index, this serves the -1 that pads a route past its destination.
    if (city < 0 || city >= kCityCount) return kNoCityPoint;
    const Offset o = kCityOffsets[city];
    return {centre.x + o.x, centre.y + o.y};
}

bool hasRoad(int from, int to) {
    return findRoad(from, to) != nullptr;
}

MapPoint controlPointAround(int from, int to, MapPoint centre) {
    const Road* road = findRoad(from, to);
    if (!road) return centre;
    return {centre.x + road->control.x, centre.y + road->control.y};
}

double getCityPosition(int city, std::string_view axis) {
    return axisOf(cityPointAround(city, getMapCentre()), axis);
}

double getControlPoint(int from, int to, std::string_view axis) {
    return axisOf(controlPointAround(from, to, getMapCentre()), axis);
}

// The weights of p0, c and p1 add up to 1. Halfway from city 0 to city 2 they are 0.25, 0.5 and
// 0.25, so x is -7.5 - 23.5 - 13.5 = -44.5 from the centre.
MapPoint getRoadPoint(MapPoint p0, MapPoint c, MapPoint p1, double t) {
    const double u = 1 - t;
    return {u * u * p0.x + 2 * t * u * c.x + t * t * p1.x,
            u * u * p0.y + 2 * t * u * c.y + t * t * p1.y};
}
