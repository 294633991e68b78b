#pragma once

#include <array>

#include "state/game_types.h"

// A fixed route between two cities: the cities passed in order, the start first and the
// destination last, -1 past the end. Every route uses the fewest roads; where several would do,
// the table picks one, so the truck always drives the same way.
using CityRoute = std::array<int, 5>;

// The route from the first city to the second, indexed by city numbers.
extern const std::array<std::array<CityRoute, kCityCount>, kCityCount> kRouteTable;

// Days of the journey between two cities (one per road), 0 to 4; -1 for a pair outside the map.
int getArrivalTime(int from, int to);
