/*
 * Sets up one food box per food kind in a row along the bottom edge of the room, links each back
 * to the rack, and draws the rack's own sprite.
 */
#include "business_day/counter/gui_in_game_box_manager.h"

#include "business_day/counter/gui_in_game_box.h"
#include "business_day/depths.h"
#include "platform/graphics.h"
#include "platform/runtime.h"

guiInGameBoxManager::guiInGameBoxManager() {
    depth = depth::kCounter;
    sprite = gfx().sprite("sprInGameGUIBoxRack");
    const double w = runtime().roomWidth(), h = runtime().roomHeight();
    for (int kind = 0; kind < kFoodKindCount; ++kind) {
        // Box 0 stands 77 left of the room's middle, and the kind sets how far along the row each
        // box goes.
        foodBox[kind] = &runtime().createAt<guiInGameBox>(w / 2 - 77 + kBoxSpacing * kind, h, kind);
        foodBox[kind]->parentsManager = this;
    }
}

void guiInGameBoxManager::draw() {
    gfx().drawSprite(sprite, 0, x, y);
}
