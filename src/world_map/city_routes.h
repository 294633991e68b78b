#pragma once

#include <array>

// A route holds at most five cities: the start, the cities passed, the destination.
inline constexpr int kRouteLength = 5;
using Route = std::array<int, kRouteLength>;

// The city at place `index` (0 to 4) of the fixed route from one city to another; -1 past the
// route's end or for a pair outside the table. A city to itself is a route of that city alone.
int getDestinationRoute(int from, int to, int index);
// The whole route, -1 past its end.
Route getRoute(int from, int to);
// Roads on the route (its days); -1 for a pair outside the table.
int getRouteRoads(int from, int to);
