#pragma once

#include <array>

#include "platform/instance.h"

class guiInGameManager;
class guiInGameList;
class objInGamePerson;

// The row of order cards along the top of the scene, oldest first. Requests are carried out
// the moment they are made, so two in one frame both count and each sees the row as the
// other left it.
class guiInGameListManager : public platform::Instance {
  public:
    guiInGameListManager();

    // The customer's order card at the end of the row; none when the row is full.
    guiInGameList* createOrderCard(objInGamePerson& customer);
    // The order at this place was served: the customer leaves with a heart.
    bool requestServed(int place);
    // The customer at this place gave up; its balloon stays as it set it.
    bool requestCancel(int place);

    int cntList = 0;
    std::array<platform::Handle<guiInGameList>, 5> childList;
    platform::Handle<guiInGameManager> parentsManager;

  private:
    bool closeOrder(int place, bool served);
};
