#pragma once

#include <array>
#include <string>

#include "platform/instance.h"

class objInGamePerson;
class guiInGameListOutline;
class sysInGamePhoneManager;
class guiInGamePopUpQuest;

// One order card: four foods from the bottom of the stick up and a sauce, drawn as the
// finished skewer must look. It slides down into the row, left to close gaps, and up to leave.
class guiInGameList : public platform::Instance {
  public:
    guiInGameList();
    void step() override;
    void draw() override;

    // The x of a card standing at place i of the row.
    static double placeX(int place) { return kLeft + kPitch * place; }
    static constexpr double kLeft = 4;
    static constexpr double kPitch = 19;
    static constexpr double kRowY = 8;
    static constexpr double kHiddenY = -32;

    int cntList = 0;
    std::string listState = "WAITING";
    platform::Handle<objInGamePerson> targetCustomer;
    std::array<int, 4> food{-1, -1, -1, -1};
    int sauce = 0;
    platform::Handle<guiInGameListOutline> childOutline;
    platform::Handle<sysInGamePhoneManager> phoneManager;
    platform::Handle<guiInGamePopUpQuest> popUpQuest;
};

// The card's outline; it keeps to its card and goes with it.
class guiInGameListOutline : public platform::Instance {
  public:
    guiInGameListOutline();
    void step() override;
    void draw() override;

    platform::Handle<guiInGameList> parentsList;
};
