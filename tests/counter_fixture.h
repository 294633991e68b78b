/*
 * Sets up a business day whose counter is worked by simulated touches, for tests that derive from
 * it. SetUp fills the record, starts the room, removes the source of customers and waits until
 * input is accepted. After that the tests find objects through the counter screen, tap or drag at
 * their hit boxes, and read the result from the objects, the record or the sounds.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "business_day/counter/gui_in_game_board.h"
#include "business_day/counter/gui_in_game_box.h"
#include "business_day/counter/gui_in_game_box_manager.h"
#include "business_day/counter/gui_in_game_grill.h"
#include "business_day/counter/gui_in_game_manager.h"
#include "business_day/counter/gui_in_game_packing.h"
#include "business_day/counter/gui_in_game_sauce.h"
#include "business_day/counter/gui_in_game_trash_can.h"
#include "business_day/counter/obj_in_game_skewer.h"
#include "business_day/customers/obj_in_game_person.h"
#include "business_day/customers/sys_in_game_person_manager.h"
#include "business_day/gui_in_game_list.h"
#include "business_day/gui_in_game_list_manager.h"
#include "business_day/phone/sys_in_game_phone_manager.h"
#include "business_day/sys_in_game.h"
#include "business_day/sys_in_game_statistics_manager.h"
#include "headless_fixture.h"
#include "state/data_manager.h"

// A business day with an empty street: the counter, driven by touches as a player would.
class CounterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        data = &ensureDataManager();
        // The record is filled before the room starts, so that the day opens with these upgrades,
        // eight units each of kinds 0 to 3 and the four licences.
        data->upgradeState = {4, 0, 4, 0, 0};
        data->foodSupply = {8, 8, 8, 8, 0, 0, 0, 0, 0};
        data->cityEnabled = {1, 1, 1, 1, 0, 0, 0, 0, 0};
        data->position = 0;
        game.rt->startRoom("roomInGame");
        day = game.rt->find<sysInGame>();
        ASSERT_NE(day, nullptr);
        // Orders are placed by the tests themselves.
        day->childPersonManager->destroy();
        gui = day->childGUIManager.get();
        game.run(1);
        // Touches count only once the game takes input, so SetUp waits for that; clearing the
        // sounds afterwards leaves only those a test causes.
        game.runUntilInputTaken();
        audio().clearHistory();
    }

    platform::Audio& audio() { return game.host->audio(); }
    const std::vector<std::string>& sounds() { return audio().history(); }

    struct Point {
        double x, y;
    };
    // Reads the hit box without a check, so the object must exist and have one at that moment.
    static Point centre(const platform::Instance* object) {
        const auto box = object->hitBox();
        return {(box->left + box->right) / 2, (box->top + box->bottom) / 2};
    }
    guiInGameBox* box(int kind) { return gui->childGUIBoxManager->foodBox[kind].get(); }
    guiInGameGrill* grill(int i) { return gui->childGUIGrill[i].get(); }
    guiInGameSauce* bottle(int i) { return gui->childGUISauce[i].get(); }
    guiInGamePacking& packing() { return *gui->childGUIPacking; }
    guiInGameListManager& list() { return *gui->childGUIListManager; }
    objInGameSkewer* onBoard() { return gui->childGUIBoard->targetSkewer.get(); }
    objInGameSkewer* onGrill(int i) { return grill(i)->targetSkewer.get(); }
    sysInGameStatisticsManager& stats() { return *day->childStatisticsManager; }

    void tap(const platform::Instance* object) {
        const Point p = centre(object);
        game.tap(p.x, p.y);
    }
    void tapBoxes(const std::vector<int>& kinds) {
        for (int kind : kinds) tap(box(kind));
    }
    // Picks the skewer up by the middle of its stick and lets it go at the target's centre.
    void drag(const objInGameSkewer* skewer, const platform::Instance* target) {
        const Point from{skewer->x, skewer->y - 20}, to = centre(target);
        // Press, move and release go in as three separate frames, so the game sees the drag pass
        // through its stages one by one.
        game.frame(HeadlessGame::press(from.x, from.y));
        platform::FrameInput move;
        move.touches.push_back({platform::TouchPhase::Move, to.x, to.y});
        game.frame(move);
        game.frame(HeadlessGame::release(to.x, to.y));
    }
    // A stick threaded on the board and put on grill i.
    objInGameSkewer* grilled(const std::vector<int>& kinds, int i) {
        tapBoxes(kinds);
        drag(onBoard(), grill(i));
        game.run(1);
        return onGrill(i);
    }
    // An order as a customer places it, waited on for `waited` frames.
    guiInGameList& addOrder(const std::array<int, 4>& food, int sauce, int waited = 0) {
        // The person is put straight into the waiting state with the waiting time already set, so
        // no frames are spent on arriving or waiting.
        auto& person = game.rt->create<objInGamePerson>();
        person.isCustomer = 1;
        person.customerState = "WAITING";
        person.waitingTime = waited;
        // The card is dereferenced at once, so createOrderCard must succeed here. Its food and
        // sauce are then overwritten with the order the test wants.
        guiInGameList& card = *list().createOrderCard(person);
        card.food = food;
        card.sauce = sauce;
        return card;
    }

    HeadlessGame game;
    dataManager* data = nullptr;
    sysInGame* day = nullptr;
    guiInGameManager* gui = nullptr;
};
