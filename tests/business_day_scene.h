#pragma once

#include <functional>

#include "business_day/customers/obj_in_game_person.h"
#include "business_day/customers/sys_in_game_person_manager.h"
#include "business_day/gui_in_game_list_manager.h"
#include "business_day/phone/sys_in_game_phone_manager.h"
#include "business_day/sys_in_game.h"
#include "business_day/sys_in_game_statistics_manager.h"
#include "front_end/room_names.h"
#include "headless_fixture.h"
#include "progress/quests/gui_in_game_pop_up_quest.h"
#include "state/data_manager.h"

// A business day in city 0 on a clear day, with no quest persons and, unless a test asks for
// them, no random passers-by: tests place the people they need.
class BusinessDayScene {
  public:
    explicit BusinessDayScene(std::function<void(dataManager&)> setUp = {}) {
        data = &ensureDataManager();
        data->position = 0;
        data->mainQuestNumber = 0;
        data->weather[0][0] = 0;
        if (setUp) setUp(*data);
        game.rt->startRoom(kRoomInGame);
        controller = game.rt->find<sysInGame>();
        spawner = game.rt->find<sysInGamePersonManager>();
        list = game.rt->find<guiInGameListManager>();
        phone = game.rt->find<sysInGamePhoneManager>();
        popUp = game.rt->find<guiInGamePopUpQuest>();
        stats = game.rt->find<sysInGameStatisticsManager>();
    }

    void quietStreet() { spawner->randomSpawnCount = 1'000'000; }

    objInGamePerson& customer(int direction) {
        objInGamePerson& person = spawner->createPerson(direction);
        person.isCustomer = 1;
        return person;
    }

    // Frames run until the condition holds (checked after each frame), at most `limit`.
    int runUntil(const std::function<bool()>& done, int limit = 10'000) {
        for (int n = 1; n <= limit; ++n) {
            game.run(1);
            if (done()) return n;
        }
        return -1;
    }

    double width() const { return game.rt->roomWidth(); }
    double height() const { return game.rt->roomHeight(); }

    HeadlessGame game{3};
    dataManager* data = nullptr;
    sysInGame* controller = nullptr;
    sysInGamePersonManager* spawner = nullptr;
    guiInGameListManager* list = nullptr;
    sysInGamePhoneManager* phone = nullptr;
    guiInGamePopUpQuest* popUp = nullptr;
    sysInGameStatisticsManager* stats = nullptr;
};
