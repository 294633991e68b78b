#pragma once

#include <array>

#include "platform/instance.h"

class sysInGame;
class guiInGameListManager;
class sysInGamePhoneManager;
class guiInGamePopUpQuest;
class objInGamePerson;

// Sends people along the street; some of them are customers who queue at the counter.
class sysInGamePersonManager : public platform::Instance {
  public:
    void step() override;

    // A person at the entry point of its direction, wired to the scene and counted in the
    // day's statistics. It walks as a passer-by until made a customer.
    objInGamePerson& createPerson(int direction);

    int setInitialize = 0;
    int randomSpawnCount = 2;
    platform::Handle<guiInGameListManager> listManager;
    platform::Handle<sysInGamePhoneManager> phoneManager;
    platform::Handle<guiInGamePopUpQuest> popUpQuest;
    int questLock = 0;
    int curCustomerQueue = 0;
    std::array<platform::Handle<objInGamePerson>, 5> customer;
    platform::Handle<sysInGame> parentsSystem;

  private:
    void fetchHandles();
    bool maySpawn() const;
    void spawn();
};
