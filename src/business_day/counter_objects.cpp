// Creation and drawing of the counter's fixed pieces. Their touch handling lives with the
// skewer, sauce and packing behaviour.
#include "business_day/depths.h"
#include "business_day/gui_in_game_board.h"
#include "business_day/gui_in_game_box.h"
#include "business_day/gui_in_game_box_manager.h"
#include "business_day/gui_in_game_grill.h"
#include "business_day/gui_in_game_list_manager.h"
#include "business_day/gui_in_game_packing.h"
#include "business_day/gui_in_game_sauce.h"
#include "business_day/gui_in_game_trash_can.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "state/data_manager.h"

// Box kinds stand side by side, 17 apart from w / 2 - 77, so kind 0 is at w / 2 - 77 and kind 3 at
// w / 2 - 26. Their depth puts them in front of the rack, whatever the creation order.
guiInGameBoxManager::guiInGameBoxManager() {
    depth = depth::kCounter;
    sprite = gfx().sprite("sprInGameGUIBoxRack");
    const double w = runtime().roomWidth(), h = runtime().roomHeight();
    for (int kind = 0; kind < kFoodKindCount; ++kind) {
        foodBox[kind] = &runtime().createAt<guiInGameBox>(w / 2 - 77 + 17 * kind, h, kind);
        foodBox[kind]->parentsManager = this;
    }
}
void guiInGameBoxManager::draw() {
    gfx().drawSprite(sprite, 0, x, y);
}

guiInGameBoard::guiInGameBoard() {
    depth = depth::kCounter;
    sprite = gfx().sprite("sprInGameGUIBoard");
}
void guiInGameBoard::draw() {
    gfx().drawSprite(sprite, 0, x, y);
}

guiInGameGrill::guiInGameGrill(int number) : grillNumber(number) {
    depth = depth::kCounter;
    sprite = gfx().sprite("sprInGameGUIGrillLocked");
}
// The sprite is chosen again in each step, so a new upgrade shows without recreating the grill.
// Level 2 unlocks grills 0 and 1; without a data manager the grill looks locked.
void guiInGameGrill::step() {
    const dataManager* data = findDataManager();
    const bool unlocked = data && grillNumber < data->upgradeState[kUpgradeGrill];
    sprite = gfx().sprite(unlocked ? "sprInGameGUIGrillUnlocked" : "sprInGameGUIGrillLocked");
}
void guiInGameGrill::draw() {
    gfx().drawSprite(sprite, grillNumber, x, y);
}

guiInGameSauce::guiInGameSauce(int number) : sauceNumber(number) {
    depth = depth::kCounter;
    sprite = gfx().sprite("sprInGameGUISauce");
}
// Selection lifts only the picture by 4; the stored y stays as it is.
void guiInGameSauce::draw() {
    gfx().drawSprite(sprite, sauceNumber, x, y - (isSelected ? 4 : 0));
}

guiInGameTrashCan::guiInGameTrashCan() {
    depth = depth::kCounter;
    sprite = gfx().sprite("sprInGameGUITrashCan");
}
// isOpened serves directly as the frame number, so its values must match the sprite's frames.
void guiInGameTrashCan::draw() {
    gfx().drawSprite(sprite, isOpened, x, y);
}

guiInGamePacking::guiInGamePacking() {
    depth = depth::kCounter;
    sprite = gfx().sprite("sprInGameGUIPacking");
}
// The opened piece is drawn 20 higher, again without changing y.
void guiInGamePacking::draw() {
    gfx().drawSprite(sprite, 0, x, y - (isOpened ? 20 : 0));
}

// The kind is also the frame drawn, so the sprite's frames must follow the order of the food
// kinds.
guiInGameBox::guiInGameBox(int kind) : boxNumber(kind) {
    depth = depth::kCounterFront;
    sprite = gfx().sprite("sprInGameGUIBox");
}
void guiInGameBox::draw() {
    gfx().drawSprite(sprite, boxNumber, x, y);
}
