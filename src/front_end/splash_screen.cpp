/*
 * Runs the opening picture as a four-phase countdown: step lowers the current phase's counter and
 * draw derives the opacity from it. The last phase chooses the next room and makes sure the record
 * exists where that room relies on it.
 */
#include "front_end/splash_screen.h"

#include <cmath>

#include "front_end/room_names.h"
#include "front_end/screen_setup.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "state/data_manager.h"

splashScreen::splashScreen() {
    setScreenResolutionSplash();
    sprite = gfx().sprite("sprSplashScreen");
}

void splashScreen::step() {
    switch (alphaState) {
        case 0:
            // The thirtieth step reaches 0 and changes phase at once.
            if (--alphaUp <= 0) alphaState = 1;
            break;
        case 1:
            if (--alphaStay <= 0) alphaState = 2;
            break;
        case 2:
            if (--alphaDown <= 0) alphaState = 3;
            break;
        default: {
            const std::string next = firstRoomAfterSplash();
            // The title screen makes the game-state record; any other first room needs it made
            // here, with both files loaded, just as the title would.
            if (next != kRoomIntro) ensureDataManager();
            runtime().gotoRoom(next);
            break;
        }
    }
}

void splashScreen::draw() {
    double alpha = 0;
    // Counts up from 0 as alphaUp falls: 15 left gives 0.5, and 1 left gives 29/30.
    if (alphaState == 0) alpha = (30 - alphaUp) / 30.0;
    if (alphaState == 1) alpha = 1;
    if (alphaState == 2) alpha = alphaDown / 30.0;
    if (alpha <= 0) return;
    const double cx = std::round(runtime().roomWidth() / 2);
    const double cy = std::round(runtime().roomHeight() / 2);
    gfx().drawSprite(sprite, 0, cx, cy, {.alpha = alpha});
}
