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

    platform::Handle<sysMain> parentsSystem;
    int isSetting = 0;
    int isMoving = 0;
    int startPoint = 0;
    int endPoint = 0;
    CityRoute destPoint{-1, -1, -1, -1, -1};
    int curNode = 0;
    int maxNode = 0;
    double moveTimer = 0;
    // 0 for a male player, 1 for a female one.
    int imageIndex = 0;

  private:
    void updateImage();
};
