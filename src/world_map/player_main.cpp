/*
 * Drives the truck over the map one frame at a time. Starting a journey only records it; the next
 * step looks up the route, then advances a timer along each road and moves the forecast when a
 * road is finished. Saving can make those forecast moves early, and a shared counter keeps them
 * from being made twice.
 */
#include "world_map/player_main.h"

#include <cmath>

#include "platform/graphics.h"
#include "state/data_manager.h"
#include "world_map/main_depths.h"
#include "world_map/map_geometry.h"
#include "world_map/weather.h"

namespace {

constexpr double kTimerStep = 0.1;

// The timer moves in exact tenths, so ten steps reach 1 exactly.
double nextTenth(double t) {
    // Plain repeated addition of 0.1 ends just below 1 after ten steps, which would cost each road
    // an extra frame.
    return std::round((t + kTimerStep) * 10) / 10;
}

}  // namespace

playerMain::playerMain() {
    depth = mainDepth::kHUD;
    sprite = gfx().sprite("sprMainPlayer");
    updateImage();
}

void playerMain::updateImage() {
    const dataManager* data = findDataManager();
    imageIndex = data && data->gender == "FEMALE" ? 1 : 0;
}

void playerMain::startJourney(int destination, int days) {
    endPoint = destination;
    maxNode = days;
    curNode = 0;
    moveTimer = 0;
    forecastShiftsMade = 0;
    isMoving = 1;
    isSetting = 1;
}

void playerMain::settleForecast() {
    if (isMoving != 1) return;
    // On road 1 of 3 with no shifts made, this makes two; a second call starts at 1 + 2 = 3 and
    // makes none.
    for (int road = curNode + forecastShiftsMade; road < maxNode; ++road) {
        changeWeatherByDate();
        ++forecastShiftsMade;
    }
}

void playerMain::step() {
    updateImage();
    if (isSetting == 1) {
        destPoint = getRoute(startPoint, endPoint);
        isSetting = 0;
    }
    if (isMoving != 1) return;
    if (curNode >= maxNode) {
        isMoving = 0;
        return;
    }
    if (moveTimer < 1) {
        moveTimer = nextTenth(moveTimer);
    } else {
        moveTimer = 0;
        ++curNode;
        if (forecastShiftsMade > 0)
            --forecastShiftsMade;
        else
            changeWeatherByDate();
    }
    // After a four-road journey curNode is 4, and curNode + 1 would read past the five-entry
    // route. The truck already reached the city at t = 1.
    if (curNode < kRouteLength - 1) {
        const MapPoint centre = getMapCentre();
        const int from = destPoint[curNode], to = destPoint[curNode + 1];
        // Past the journey's end `to` is no city: at t = 0 neither it nor its control point
        // moves the truck off the city it has reached.
        const MapPoint at =
            getRoadPoint(cityPointAround(from, centre), controlPointAround(from, to, centre),
                         cityPointAround(to, centre), moveTimer);
        x = at.x;
        y = at.y;
    }
}

void playerMain::drawOnMap() const {
    gfx().drawSprite(sprite, imageIndex, x, y);
}
