#pragma once

#include <array>

#include "platform/instance.h"

class sysInGame;
class guiInGameAlphaBlack;
class guiInGameStatusBar;
class guiInGameListManager;
class guiInGamePhone;
class guiInGameBoxManager;
class guiInGameBoard;
class guiInGameGrill;
class guiInGameSauce;
class guiInGameTrashCan;
class guiInGamePacking;
class guiInGameUnderOultine;

// Owner of the counter's GUI; it also fades the day in and out and, once the player has closed
// the report, moves the calendar on and returns to the world map.
class guiInGameManager : public platform::Instance {
  public:
    guiInGameManager();
    void step() override;
    void draw() override;
    // While the day fades in, and once the player has closed the report.
    bool inputOnHold() const override { return alphaBlackSwitch > 0 || isFinished == 1; }

    platform::Handle<sysInGame> parentsSystem;
    int isFinished = 0;
    double alphaBlackSwitch = 100;
    platform::Handle<guiInGameAlphaBlack> childAlphaBlack;
    platform::Handle<guiInGameStatusBar> childGUIStatusBar;
    platform::Handle<guiInGameListManager> childGUIListManager;
    platform::Handle<guiInGamePhone> childGUIPhone;
    platform::Handle<guiInGameBoxManager> childGUIBoxManager;
    platform::Handle<guiInGameBoard> childGUIBoard;
    std::array<platform::Handle<guiInGameGrill>, 4> childGUIGrill;
    std::array<platform::Handle<guiInGameSauce>, 4> childGUISauce;
    platform::Handle<guiInGameTrashCan> childGUITrashCan;
    platform::Handle<guiInGamePacking> childGUIPacking;
    platform::Handle<guiInGameUnderOultine> childGuiUnderOultine;

  private:
    platform::SpriteId topBar_;
    platform::SpriteId sauceShelf_;
};

// The black cover over the whole scene, at the manager's fade opacity.
class guiInGameAlphaBlack : public platform::Instance {
  public:
    guiInGameAlphaBlack();
    void draw() override;
    platform::Handle<guiInGameManager> parentsManager;
};

// The calendar's step to the next day: Saturday wraps to Sunday of the next month, December
// to January of the next year.
void advanceDate(int& year, int& month, int& day);
