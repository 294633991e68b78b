/*
 * Draws the fixed pictures of the street, each at the place its creator gave it. The constructors
 * set the depth and look up the sprite once, while the fence and the truck choose their frame anew
 * on every draw from the game-state record, so a change there shows at once.
 */
#include "business_day/scenery/street_scenery.h"

#include <algorithm>

#include "business_day/depths.h"
#include "platform/graphics.h"
#include "state/data_manager.h"

namespace {

// Falls back to city 0 when there is no record, so the fence still has a frame to draw.
int currentCity() {
    const dataManager* data = findDataManager();
    return data ? data->position : 0;
}

}  // namespace

bgInGameScene::bgInGameScene() {
    depth = depth::kStreet;
    sprite = gfx().sprite("sprInGameBackgroundScene");
}
void bgInGameScene::draw() {
    gfx().drawSprite(sprite, 0, x, y);
}

bgInGameFence::bgInGameFence() {
    depth = depth::kFence;
    sprite = gfx().sprite("sprInGameBackgroundFence");
}
void bgInGameFence::draw() {
    gfx().drawSprite(sprite, currentCity(), x, y);
}

bgInGamePlayer::bgInGamePlayer() {
    depth = depth::kTruck;
    sprite = gfx().sprite("sprInGameBackgroundPlayer");
}
void bgInGamePlayer::draw() {
    const dataManager* data = findDataManager();
    const int level = data ? data->upgradeState[kUpgradeVehicle] : 1;
    // Levels 1 to 4 map to frames 0 to 3. The clamp keeps other values in that range: level 0
    // draws frame 0 and level 6 draws frame 3.
    gfx().drawSprite(sprite, std::clamp(level, 1, 4) - 1, x, y);
}

bgInGameLanternLeft::bgInGameLanternLeft() {
    depth = depth::kLanternLeft;
    sprite = gfx().sprite("sprInGameBackgroundLanternLeft");
}
void bgInGameLanternLeft::draw() {
    gfx().drawSprite(sprite, 0, x, y);
}

bgInGameLanternRight::bgInGameLanternRight() {
    depth = depth::kLanternRight;
    sprite = gfx().sprite("sprInGameBackgroundLanternRight");
}
void bgInGameLanternRight::draw() {
    gfx().drawSprite(sprite, 0, x, y);
}

guiInGameUnderOultine::guiInGameUnderOultine() {
    depth = depth::kUnderOutline;
    sprite = gfx().sprite("sprInGameGUIUnderOutline");
}
void guiInGameUnderOultine::draw() {
    gfx().drawSprite(sprite, 0, x, y);
}
