#pragma once

#include "platform/instance.h"

class guiInGameManager;
class guiInGamePopUpQuest;
class sysInGamePersonManager;
class sysInGamePhoneManager;
class sysInGameStatisticsManager;
class bgInGameFence;
class bgInGameScene;
class bgInGamePlayer;
class bgInGameDayNight;
class bgInGameWeather;
class bgInGameLanternLeft;
class bgInGameLanternRight;
class objInGameSkewer;

// The business day's controller: it builds the scene, runs the clock from 08:10 and closes the
// day at 22:00 once the street is empty, or at once when the food runs out.
class sysInGame : public platform::Instance {
  public:
    sysInGame();
    void step() override;
    void onKeyPressed(platform::Key key) override;

    platform::Handle<guiInGameManager> childGUIManager;
    platform::Handle<guiInGamePopUpQuest> childPopUpQuest;
    platform::Handle<sysInGamePersonManager> childPersonManager;
    platform::Handle<sysInGamePhoneManager> childPhoneManager;
    platform::Handle<sysInGameStatisticsManager> childStatisticsManager;
    platform::Handle<bgInGameFence> childBgFence;
    platform::Handle<bgInGameScene> childBgScene;
    platform::Handle<bgInGamePlayer> childBgPlayer;
    platform::Handle<bgInGameDayNight> childBgDayNight;
    platform::Handle<bgInGameWeather> childBgWeather;
    platform::Handle<bgInGameLanternLeft> childBgLanternLeft;
    platform::Handle<bgInGameLanternRight> childBgLanternRight;

    platform::Handle<objInGameSkewer> targetSkewer;
    int hour = 8;
    int minute = 10;
    int steps = 0;
    int stepLimits = 45;

  private:
    void openReport();
    bool spacePressed_ = false;
};

sysInGame* findSysInGame();
