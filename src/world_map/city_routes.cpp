/*
 * Looks up fixed routes in kRouteTable; a city off the map yields a route of -1s, which
 * getDestinationRoute passes on.
 */
#include "world_map/city_routes.h"

namespace {

bool isCity(int city) {
    return city >= 0 && city < kCityCount;
}

}  // namespace

CityRoute getRoute(int from, int to) {
    if (!isCity(from) || !isCity(to)) return {-1, -1, -1, -1, -1};
    return kRouteTable[from][to];
}

int getDestinationRoute(int from, int to, int index) {
    if (index < 0 || index >= kRouteLength) return -1;
    return getRoute(from, to)[index];
}
