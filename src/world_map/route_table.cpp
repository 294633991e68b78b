/*
 * Holds the route between every two cities and derives travel time from it. Only one direction of
 * each pair is written out; the builder fills in the way back and the one-city routes at compile
 * time, so the table is ready before any run-time initialisation.
 */
#include "world_map/route_table.h"

namespace {

struct RouteEntry {
    int from, to;
    CityRoute cities;
};

// One direction of every pair; the way back is the same route reversed.
constexpr RouteEntry kRoutes[] = {
    {0, 1, {0, 5, 3, 1, -1}},   {0, 2, {0, 2, -1, -1, -1}}, {0, 3, {0, 5, 3, -1, -1}},
    {0, 4, {0, 4, -1, -1, -1}}, {0, 5, {0, 5, -1, -1, -1}}, {0, 6, {0, 5, 3, 1, 6}},
    {0, 7, {0, 5, 7, -1, -1}},  {0, 8, {0, 5, 7, 8, -1}},   {1, 2, {1, 3, 2, -1, -1}},
    {1, 3, {1, 3, -1, -1, -1}}, {1, 4, {1, 7, 4, -1, -1}},  {1, 5, {1, 3, 5, -1, -1}},
    {1, 6, {1, 6, -1, -1, -1}}, {1, 7, {1, 7, -1, -1, -1}}, {1, 8, {1, 7, 8, -1, -1}},
    {2, 3, {2, 3, -1, -1, -1}}, {2, 4, {2, 0, 4, -1, -1}},  {2, 5, {2, 0, 5, -1, -1}},
    {2, 6, {2, 3, 1, 6, -1}},   {2, 7, {2, 0, 5, 7, -1}},   {2, 8, {2, 0, 5, 7, 8}},
    {3, 4, {3, 5, 7, 4, -1}},   {3, 5, {3, 5, -1, -1, -1}}, {3, 6, {3, 1, 6, -1, -1}},
    {3, 7, {3, 5, 7, -1, -1}},  {3, 8, {3, 5, 7, 8, -1}},   {4, 5, {4, 7, 5, -1, -1}},
    {4, 6, {4, 7, 1, 6, -1}},   {4, 7, {4, 7, -1, -1, -1}}, {4, 8, {4, 7, 8, -1, -1}},
    {5, 6, {5, 3, 1, 6, -1}},   {5, 7, {5, 7, -1, -1, -1}}, {5, 8, {5, 7, 8, -1, -1}},
    {6, 7, {6, 1, 7, -1, -1}},  {6, 8, {6, 1, 7, 8, -1}},   {7, 8, {7, 8, -1, -1, -1}},
};

// The size test comes first because a route such as 0, 5, 3, 1, 6 fills the array and has no -1 to
// stop at.
constexpr int routeLength(const CityRoute& route) {
    int n = 0;
    while (n < static_cast<int>(route.size()) && route[n] >= 0) ++n;
    return n;
}

// Only the filled part is turned round, so the padding stays at the end: 0, 5, 3, 1, -1 becomes 1,
// 3, 5, 0, -1.
constexpr CityRoute reversed(const CityRoute& route) {
    CityRoute back{-1, -1, -1, -1, -1};
    const int n = routeLength(route);
    for (int i = 0; i < n; ++i) back[i] = route[n - 1 - i];
    return back;
}

// Entries start as zeros, not -1, so a pair left out of kRoutes would read as five visits to city
// 0.
constexpr std::array<std::array<CityRoute, kCityCount>, kCityCount> buildRouteTable() {
    std::array<std::array<CityRoute, kCityCount>, kCityCount> table{};
    for (int city = 0; city < kCityCount; ++city) table[city][city] = {city, -1, -1, -1, -1};
    for (const RouteEntry& r : kRoutes) {
        table[r.from][r.to] = r.cities;
        table[r.to][r.from] = reversed(r.cities);
    }
    return table;
}

}  // namespace

constinit const std::array<std::array<CityRoute, kCityCount>, kCityCount> kRouteTable =
    buildRouteTable();

int getArrivalTime(int from, int to) {
    if (from < 0 || from >= kCityCount || to < 0 || to >= kCityCount) return -1;
    // Roads are one fewer than cities: 0 to 1 passes four cities and takes 3 days, and a city to
    // itself takes 0.
    return routeLength(kRouteTable[from][to]) - 1;
}
