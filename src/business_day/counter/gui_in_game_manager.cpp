/*
 * Builds the counter's GUI objects, links them back to the manager, and runs the fade that opens
 * and closes the day. alphaBlackSwitch starts at 100 and falls to 0 while isFinished is not 1.
 * Once isFinished is 1 it climbs again, and at 100 the date moves on, the weather is updated and
 * the room changes. The black cover keeps no fade of its own but reads the manager's when it
 * draws.
 */
#include "business_day/counter/gui_in_game_manager.h"

#include "business_day/counter/gui_in_game_board.h"
#include "business_day/counter/gui_in_game_box_manager.h"
#include "business_day/counter/gui_in_game_grill.h"
#include "business_day/counter/gui_in_game_packing.h"
#include "business_day/counter/gui_in_game_sauce.h"
#include "business_day/counter/gui_in_game_trash_can.h"
#include "business_day/depths.h"
#include "business_day/gui_in_game_list_manager.h"
#include "business_day/phone/gui_in_game_phone.h"
#include "business_day/scenery/gui_in_game_status_bar.h"
#include "business_day/scenery/street_scenery.h"
#include "front_end/room_names.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "state/data_manager.h"
#include "state/saturating.h"
#include "world_map/weather.h"

// A month has seven days here: day 6 of month 3 becomes day 7, then day 1 of month 4, and day 7 of
// month 12 becomes day 1 of month 1 a year later.
void advanceDate(int& year, int& month, int& day) {
    if (day >= 7) {
        if (month >= 12) {
            // A hand-edited year at the limit stays there rather than wrapping round.
            addSaturating(year, 1);
            month = 1;
        } else {
            ++month;
        }
        day = 1;
    } else {
        ++day;
    }
}

guiInGameManager::guiInGameManager() {
    depth = depth::kTopBar + 1;
    topBar_ = gfx().sprite("sprInGameGUITopBar");
    sauceShelf_ = gfx().sprite("sprInGameGUISauceShelf");
    auto& rt = runtime();
    const double w = rt.roomWidth(), h = rt.roomHeight();
    // The link is set after the child has been created, so a child's constructor cannot use
    // parentsManager yet.
    auto own = [&](auto& object) {
        object.parentsManager = this;
        return &object;
    };
    childAlphaBlack = own(rt.createAt<guiInGameAlphaBlack>(0, 0));
    childGUIStatusBar = own(rt.createAt<guiInGameStatusBar>(w / 2, 0));
    childGUIListManager = own(rt.createAt<guiInGameListManager>(w, 8));
    childGUIPhone = own(rt.createAt<guiInGamePhone>(w, 8));
    childGUIBoxManager = own(rt.createAt<guiInGameBoxManager>(w / 2, h));
    childGUIBoard = own(rt.createAt<guiInGameBoard>(2, h - 39));
    // Numbers 0 to 3 run from left to right: grills from w - 68 to w - 2, bottles from 23 to 59.
    for (int i = 0; i < 4; ++i) {
        childGUIGrill[i] = own(rt.createAt<guiInGameGrill>(w - 68 + 22 * i, h - 39, i));
        childGUISauce[i] = own(rt.createAt<guiInGameSauce>(23 + 12 * i, h - 39, i));
    }
    childGUITrashCan = own(rt.createAt<guiInGameTrashCan>(25, h - 77));
    childGUIPacking = own(rt.createAt<guiInGamePacking>(w - 93, h - 77));
    childGuiUnderOultine = own(rt.createAt<guiInGameUnderOultine>(w / 2, h));
}

void guiInGameManager::step() {
    if (isFinished == 1) {
        // At 5 a step a full fade takes 20 steps, and the clamp keeps the value within 0 to 100.
        alphaBlackSwitch = std::min(100.0, alphaBlackSwitch + 5);
    } else if (alphaBlackSwitch > 0) {
        alphaBlackSwitch = std::max(0.0, alphaBlackSwitch - 5);
    }
    // Without the pendingRoom() test, another step before the room changes would move the date on
    // a second time.
    if (isFinished == 1 && alphaBlackSwitch >= 100 && !runtime().pendingRoom()) {
        if (dataManager* data = findDataManager()) advanceDate(data->year, data->month, data->day);
        changeWeatherByDate();
        audio().stop("bgmInGame");
        runtime().gotoRoom(kRoomMain);
    }
}

void guiInGameManager::draw() {
    const double w = runtime().roomWidth(), h = runtime().roomHeight();
    gfx().drawSprite(topBar_, 0, w / 2, 8);
    gfx().drawSprite(sauceShelf_, 0, 22, h - 28);
}

guiInGameAlphaBlack::guiInGameAlphaBlack() {
    depth = depth::kBlackCover;
}

void guiInGameAlphaBlack::draw() {
    const guiInGameManager* manager = parentsManager.get();
    if (!manager || manager->alphaBlackSwitch <= 0) return;
    gfx().fillRect(platform::Rect{0, 0, runtime().roomWidth(), runtime().roomHeight()},
                   platform::kBlack, manager->alphaBlackSwitch / 100.0);
}
