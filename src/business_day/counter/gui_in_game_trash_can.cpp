/*
 * Opens the can while a finger is held over it and closes it on release. The skewer's own release
 * code does the throwing away; the can gives the picture and the sound.
 */
#include "business_day/counter/gui_in_game_trash_can.h"

#include "business_day/counter/touch_over.h"
#include "business_day/depths.h"
#include "business_day/first_day_lesson.h"
#include "business_day/scene_pause.h"
#include "platform/audio.h"
#include "platform/graphics.h"

guiInGameTrashCan::guiInGameTrashCan() {
    depth = depth::kCounter;
    sprite = gfx().sprite("sprInGameGUITrashCan");
}

void guiInGameTrashCan::draw() {
    // isOpened doubles as the sprite's frame number.
    gfx().drawSprite(sprite, isOpened, x, y);
}

void guiInGameTrashCan::onTouchHeld(double tx, double ty) {
    const bool allowed =
        !firstDayLessonRunning() && !isScenePaused(phoneManager.get(), popUpQuest.get());
    isOpened = allowed && touchOver(this, tx, ty) ? 1 : 0;
}

void guiInGameTrashCan::onTouchReleased(double, double) {
    // Read before it is cleared, as it tells whether the last hold was over the can.
    if (isOpened == 1) audio().play("sfxTrashCan");
    isOpened = 0;
}
