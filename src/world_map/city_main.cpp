#include "world_map/city_main.h"

#include "menus/gui_main_pop_up_destination.h"
#include "menus/gui_main_pop_up_store.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "state/data_manager.h"
#include "world_map/main_depths.h"
#include "world_map/player_main.h"
#include "world_map/route_table.h"
#include "world_map/sys_main.h"

platform::SpriteId cityMarkerSprite(int city) {
    const dataManager* data = findDataManager();
    const bool licensed = data && city >= 0 && city < kCityCount && data->cityEnabled[city] == 1;
    auto& g = platform::Runtime::current().gfx();
    return g.sprite(licensed ? "sprMainMapMarkersEnabled" : "sprMainMapMarkersDisabled");
}

cityMain::cityMain() {
    depth = mainDepth::kHUD;
    // Both sets share their frame size, so the press area never changes with the licence.
    sprite = gfx().sprite("sprMainMapMarkersEnabled");
}

void cityMain::step() {
    // Follows the licence every frame, so a licence bought in a panel shows at once.
    sprite = cityMarkerSprite(cityNumber);
}

void cityMain::onPressedOver(double, double) {
    const sysMain* system = parentsSystem.get();
    if (system && system->popUpState == 0) isPressed = 1;
}

void cityMain::onTouchReleased(double, double) {
    if (isPressed != 1) return;
    isPressed = 0;
    openDestination();
    // The tap is heard even while the truck is on the road and nothing opens.
    audio().play("sfxTab");
}

void cityMain::openDestination() {
    sysMain* system = parentsSystem.get();
    if (!system || system->popUpState != 0) return;
    const playerMain* player = system->childPlayer.get();
    if (player && player->isMoving == 1) return;
    guiMainPopUpDestination* panel = system->childPopUpDestination.get();
    if (!panel) return;
    system->popUpState = 1;
    panel->enabled = 1;
    panel->cityNumber = cityNumber;
    panel->arrivalTime = getArrivalTime(system->playerPosition, cityNumber);
    if (guiMainPopUpStore* store = system->childPopUpStore.get()) store->cityNumber = cityNumber;
}

void cityMain::drawOnMap() const {
    gfx().drawSprite(sprite, cityNumber, x, y);
}
