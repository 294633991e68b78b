/*
 * Draws the board's picture at its position; the stick lying on it is tracked only through a
 * handle.
 */
#include "business_day/counter/gui_in_game_board.h"

#include "business_day/depths.h"
#include "platform/graphics.h"

guiInGameBoard::guiInGameBoard() {
    depth = depth::kCounter;
    sprite = gfx().sprite("sprInGameGUIBoard");
}

void guiInGameBoard::draw() {
    gfx().drawSprite(sprite, 0, x, y);
}
