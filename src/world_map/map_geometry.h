#pragma once

#include <string_view>

// A point on the world map, in room units.
struct MapPoint {
    double x = 0, y = 0;
};

// The map's centre: half the room's width and height, each rounded to a whole unit.
MapPoint getMapCentre();

// A city's place on the map around a given centre. City -1 (no city) is the fixed point
// (160, 240), which the last frame of a short journey weighs with 0.
MapPoint cityPointAround(int city, MapPoint centre);
// Whether a road joins the two cities (in either direction).
bool hasRoad(int from, int to);
// The control point of the road between two cities; without a road, the centre itself.
MapPoint controlPointAround(int from, int to, MapPoint centre);

// One coordinate ("X" or "Y") of the above, around the current room's centre.
double getCityPosition(int city, std::string_view axis);
double getControlPoint(int from, int to, std::string_view axis);

// The point at t (0 to 1) of the quadratic Bezier curve from p0 to p1 pulled toward c.
MapPoint getRoadPoint(MapPoint p0, MapPoint c, MapPoint p1, double t);
