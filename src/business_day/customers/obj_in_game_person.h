#pragma once

#include <string>

#include "platform/instance.h"

class sysInGamePersonManager;
class sysInGamePhoneManager;
class guiInGamePopUpQuest;
class objInGameBalloon;
class guiInGameList;
enum class BalloonPicture;

// Someone walking along the street. A customer stops at the next free queue place, steps up
// to the counter, orders and waits; a quest person offers a sub quest instead of ordering.
class objInGamePerson : public platform::Instance {
  public:
    // Direction 0 enters at the upper left, 1 at the lower right.
    explicit objInGamePerson(int direction = 0);
    void step() override;
    void draw() override;

    // Shows a picture in its balloon, creating the balloon the first time.
    objInGameBalloon& showBalloon(BalloonPicture picture, int interruption);
    // Frees its queue place, if the place still names it.
    void leaveQueuePlace();
    // The order is over (served, cancelled or the quest answered): it steps back to the street
    // and the queue counts one customer less.
    void finishOrder();

    int position = 0;
    int gender = 0;
    int direct = 0;
    int isCustomer = 0;
    int hasQuest = 0;
    int questVariable = 0;
    std::string customerState = "DEFAULT";
    int cntCustomer = -1;
    int orderingTime = 24;
    int waitingTime = 0;
    platform::Handle<objInGameBalloon> childBalloon;
    platform::Handle<guiInGameList> targetList;
    platform::Handle<sysInGamePersonManager> parentsSystem;
    platform::Handle<sysInGamePhoneManager> phoneManager;
    platform::Handle<guiInGamePopUpQuest> popUpQuest;
    // Walking animation counter; its whole part is the figure's frame.
    double imageIndex = 0;

  private:
    void stepDefault();
    void stepOrdering();
    void stepWaiting();
    void stepMoving();
    void stepFinishing();
    void takeQueuePlace(int place);
    void placeOrder();
    void giveUp();
    void leaveScene();
    void chooseFigure();
    bool interrupted() const;
    double figureWidth() const;

    int figure_ = -1;
    bool mirrored_ = false;
    bool walking_ = true;
};

// The city's reputation falls for a customer who leaves unserved.
void loseReputationForLostCustomer();
