/*
 * Shows a grill as unlocked or locked by comparing its number with the grill upgrade level, which
 * is read again each step, so a new level shows without rebuilding the grill.
 */
#include "business_day/counter/gui_in_game_grill.h"

#include "business_day/depths.h"
#include "platform/graphics.h"
#include "state/data_manager.h"

guiInGameGrill::guiInGameGrill(int number)
    : grillNumber(number),
      unlockedSprite_(gfx().sprite("sprInGameGUIGrillUnlocked")),
      lockedSprite_(gfx().sprite("sprInGameGUIGrillLocked")) {
    depth = depth::kCounter;
    sprite = unlocked() ? unlockedSprite_ : lockedSprite_;
}

bool guiInGameGrill::unlocked() const {
    const dataManager* data = findDataManager();
    // At level 2, grills 0 and 1 pass while 2 and 3 do not; without a data manager they all count
    // as locked.
    return data && grillNumber < data->upgradeState[kUpgradeGrill];
}

void guiInGameGrill::step() {
    sprite = unlocked() ? unlockedSprite_ : lockedSprite_;
}

void guiInGameGrill::draw() {
    gfx().drawSprite(sprite, grillNumber, x, y);
}
