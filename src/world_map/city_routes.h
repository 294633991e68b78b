#pragma once

#include "world_map/route_table.h"

// A route holds at most five cities: the start, the cities passed, the destination.
inline constexpr int kRouteLength = 5;

// The city at place `index` (0 to 4) of the fixed route from one city to another; -1 past the
// route's end or for a pair outside the map.
int getDestinationRoute(int from, int to, int index);
// The whole route, -1 past its end.
CityRoute getRoute(int from, int to);
