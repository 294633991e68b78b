/*
 * Sets up the phone's objects and draws its icon. Creating the manager also creates the screen at
 * the room's centre and links the two both ways, while the icon looks up the day's controller on
 * each draw to show the time.
 */
#include <cstdio>

#include "business_day/depths.h"
#include "business_day/gui_in_game_phone.h"
#include "business_day/gui_in_game_phone_screen.h"
#include "business_day/sys_in_game.h"
#include "business_day/sys_in_game_phone_manager.h"
#include "platform/graphics.h"
#include "platform/runtime.h"

sysInGamePhoneManager::sysInGamePhoneManager() {
    childGUI = &runtime().createAt<guiInGamePhoneScreen>(runtime().roomWidth() / 2,
                                                         runtime().roomHeight() / 2);
    // The back link is set only after the screen's constructor has run, so that constructor can't
    // use it.
    childGUI->parentsSystem = this;
}

guiInGamePhoneScreen::guiInGamePhoneScreen() {
    depth = depth::kPhoneScreen;
}

guiInGamePhone::guiInGamePhone() {
    depth = depth::kPhoneIcon;
    sprite = gfx().sprite("sprInGameGUIPhone");
}

void guiInGamePhone::draw() {
    gfx().drawSprite(sprite, 0, x, y);
    const sysInGame* controller = runtime().find<sysInGame>();
    // The icon is already drawn by now; without a controller only the clock is missing.
    if (!controller) return;
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", controller->hour, controller->minute);
    gfx().drawText(platform::Font::Tiny, 130, y + 13, clock, {.color = platform::kBlack});
}
