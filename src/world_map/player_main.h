#pragma once

#include "platform/instance.h"
#include "world_map/city_routes.h"

class sysMain;

// The truck on the world map. A journey follows the fixed route road by road, eleven frames a
// road, and every road travelled moves the weather forecast on by one day.
class playerMain : public platform::Instance {
  public:
    playerMain();
    void step() override;
    // Drawn by the HUD, beneath the dimming of open panels.
    void drawOnMap() const;

    // Starts a journey of `days` roads from startPoint to `destination`; the route is looked up
    // in the next frame.
    void startJourney(int destination, int days);
    // Moves the forecast on now for every road still ahead, so that a game saved on the road
    // holds the forecast as it will be on arrival (the next main screen places the truck at
    // the destination at rest); those roads then move it no further.
    void settleForecast();

    platform::Handle<sysMain> parentsSystem;
    int isSetting = 0;
    int isMoving = 0;
    int startPoint = 0;
    int endPoint = 0;
    CityRoute destPoint{-1, -1, -1, -1, -1};
    int curNode = 0;
    int maxNode = 0;
    double moveTimer = 0;
    // Roads still ahead whose forecast shift settleForecast has already made.
    int forecastShiftsMade = 0;
    // 0 for a male player, 1 for a female one.
    int imageIndex = 0;

  private:
    void updateImage();
};
