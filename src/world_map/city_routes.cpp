#include "world_map/city_routes.h"

#include <algorithm>

#include "state/game_types.h"

namespace {

struct RouteEntry {
    int from, to;
    Route cities;
};

constexpr int X = -1;

// One route per pair of cities, the lower number first; the reverse journey runs backwards.
// Where several routes have the fewest roads, this table settles which one the truck drives.
constexpr std::array<RouteEntry, 36> kRoutes{{
    {0, 1, {0, 5, 3, 1, X}}, {0, 2, {0, 2, X, X, X}}, {0, 3, {0, 5, 3, X, X}},
    {0, 4, {0, 4, X, X, X}}, {0, 5, {0, 5, X, X, X}}, {0, 6, {0, 5, 3, 1, 6}},
    {0, 7, {0, 5, 7, X, X}}, {0, 8, {0, 5, 7, 8, X}}, {1, 2, {1, 3, 2, X, X}},
    {1, 3, {1, 3, X, X, X}}, {1, 4, {1, 7, 4, X, X}}, {1, 5, {1, 3, 5, X, X}},
    {1, 6, {1, 6, X, X, X}}, {1, 7, {1, 7, X, X, X}}, {1, 8, {1, 7, 8, X, X}},
    {2, 3, {2, 3, X, X, X}}, {2, 4, {2, 0, 4, X, X}}, {2, 5, {2, 0, 5, X, X}},
    {2, 6, {2, 3, 1, 6, X}}, {2, 7, {2, 0, 5, 7, X}}, {2, 8, {2, 0, 5, 7, 8}},
    {3, 4, {3, 5, 7, 4, X}}, {3, 5, {3, 5, X, X, X}}, {3, 6, {3, 1, 6, X, X}},
    {3, 7, {3, 5, 7, X, X}}, {3, 8, {3, 5, 7, 8, X}}, {4, 5, {4, 7, 5, X, X}},
    {4, 6, {4, 7, 1, 6, X}}, {4, 7, {4, 7, X, X, X}}, {4, 8, {4, 7, 8, X, X}},
    {5, 6, {5, 3, 1, 6, X}}, {5, 7, {5, 7, X, X, X}}, {5, 8, {5, 7, 8, X, X}},
    {6, 7, {6, 1, 7, X, X}}, {6, 8, {6, 1, 7, 8, X}}, {7, 8, {7, 8, X, X, X}},
}};

bool isCity(int city) {
    return city >= 0 && city < kCityCount;
}

int stops(const Route& r) {
    return static_cast<int>(std::count_if(r.begin(), r.end(), [](int c) { return c >= 0; }));
}

}  // namespace

Route getRoute(int from, int to) {
    Route none{X, X, X, X, X};
    if (!isCity(from) || !isCity(to)) return none;
    if (from == to) return {from, X, X, X, X};
    for (const RouteEntry& e : kRoutes) {
        if (e.from == from && e.to == to) return e.cities;
        if (e.from == to && e.to == from) {
            Route back = none;
            const int n = stops(e.cities);
            for (int i = 0; i < n; ++i) back[i] = e.cities[n - 1 - i];
            return back;
        }
    }
    return none;
}

int getDestinationRoute(int from, int to, int index) {
    if (index < 0 || index >= kRouteLength) return X;
    return getRoute(from, to)[index];
}

int getRouteRoads(int from, int to) {
    const int n = stops(getRoute(from, to));
    return n == 0 ? -1 : n - 1;
}
