/*
 * Draws a food box with its icon and stock count, and turns a tap into one unit of food on the
 * board's stick. The tap finds the board through the rack and its manager, takes the unit from the
 * shared stock, and then either creates a skewer or fills the next place on the one already there.
 */
#include "business_day/counter/gui_in_game_box.h"

#include "business_day/counter/draw_food_count.h"
#include "business_day/counter/gui_in_game_board.h"
#include "business_day/counter/gui_in_game_box_manager.h"
#include "business_day/counter/gui_in_game_manager.h"
#include "business_day/counter/obj_in_game_skewer.h"
#include "business_day/depths.h"
#include "business_day/first_day_lesson.h"
#include "business_day/scene_pause.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "state/data_manager.h"

guiInGameBox::guiInGameBox(int kind) : boxNumber(kind) {
    depth = depth::kCounterFront;
    sprite = gfx().sprite("sprInGameGUIBox");
    icon_ = gfx().sprite("sprInGameGUIBoxIcon");
}

// The box stands on y, so its touch area reaches upwards by the sprite's height.
std::optional<platform::Rect> guiInGameBox::hitBox() const {
    return platform::Rect{x, y - gfx().spriteHeight(sprite), x + kBoxSpacing, y};
}

void guiInGameBox::draw() {
    const dataManager* data = findDataManager();
    const bool licensed = data && data->cityEnabled[boxNumber] == 1;
    gfx().drawSprite(sprite, boxNumber, x, y);
    gfx().drawSprite(icon_, licensed ? boxNumber : kLockedFoodIcon, x, y - 37);
    drawFoodCount(x, y, boxNumber);
}

void guiInGameBox::onPressedOver(double, double) {
    if (firstDayLessonRunning() || isScenePaused(phoneManager.get(), popUpQuest.get())) return;
    dataManager* data = findDataManager();
    const guiInGameBoxManager* rack = parentsManager.get();
    guiInGameManager* gui = rack ? rack->parentsManager.get() : nullptr;
    guiInGameBoard* board = gui ? gui->childGUIBoard.get() : nullptr;
    if (!data || !board) return;
    // Checked before the stock is touched, so a refused tap costs no food.
    if (data->cityEnabled[boxNumber] != 1) {
        audio().play("sfxDisabled");
        return;
    }
    // A reference, so the decrements below change the stored stock itself.
    int& stock = data->foodSupply[boxNumber];
    objInGameSkewer* skewer = board->targetSkewer.get();
    if (!skewer) {
        // An empty board and an empty box: nothing to start a stick with, and nothing to say.
        if (stock <= 0) return;
        audio().play("sfxSelectFood");
        --stock;
        auto& made = runtime().createAt<objInGameSkewer>(
            board->x + gfx().spriteWidth(board->sprite) / 2, board->y, boxNumber);
        made.parentsManager = gui;
        made.phoneManager = phoneManager;
        made.popUpQuest = popUpQuest;
        // Without this link the next tap would find the board empty and start a second stick.
        board->targetSkewer = &made;
        return;
    }
    // The number of foods threaded is also the index of the next free place: with two on the
    // stick, the new one goes to food[2]. A full stick gives 4, which must be refused before the
    // write because the last index is 3.
    const int place = skewer->foodCount();
    if (place >= 4 || stock <= 0) {
        audio().play("sfxDisabled");
        return;
    }
    audio().play("sfxSelectFood");
    --stock;
    skewer->food[place] = boxNumber;
}
