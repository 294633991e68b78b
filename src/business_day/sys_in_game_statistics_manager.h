#pragma once

#include "platform/instance.h"

class sysInGame;

// The day's figures; they end with the room.
class sysInGameStatisticsManager : public platform::Instance {
  public:
    int personExist = 0;
    int personCount = 0;
    int receivedOrderCount = 0;
    int completedOrderCount = 0;
    int successfulOrderCount = 0;
    int dailyProfits = 0;
    platform::Handle<sysInGame> parentsSystem;
};
