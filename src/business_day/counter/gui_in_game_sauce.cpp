/*
 * Lets the player pick up a sauce bottle with one tap and spread it on a grilled skewer with the
 * next. The bottle's isSelected carries the choice between the two presses and also lifts the
 * drawing. The outline is a separate object that copies the bottle's position and lift each step.
 */
#include "business_day/counter/gui_in_game_sauce.h"

#include "business_day/counter/obj_in_game_skewer.h"
#include "business_day/counter/touch_over.h"
#include "business_day/depths.h"
#include "business_day/first_day_lesson.h"
#include "business_day/scene_pause.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/runtime.h"

guiInGameSauce::guiInGameSauce(int number) : sauceNumber(number) {
    depth = depth::kCounter;
    sprite = gfx().sprite("sprInGameGUISauce");
    auto& outline = runtime().createAt<guiInGameSauceOutline>(x, y);
    outline.parentsSauce = this;
    childOutline = &outline;
}

void guiInGameSauce::draw() {
    gfx().drawSprite(sprite, sauceNumber, x, y - (isSelected ? kLift : 0));
}

void guiInGameSauce::onTouchPressed(double tx, double ty) {
    if (firstDayLessonRunning() || isScenePaused(phoneManager.get(), popUpQuest.get())) return;
    // Skewers are tried before the selection changes below, because a press away from the bottle
    // puts it down; in the other order no skewer would get sauce.
    if (isSelected == 1) {
        for (objInGameSkewer* skewer : runtime().all<objInGameSkewer>()) {
            if (!touchOver(skewer, tx, ty)) continue;
            // Only a skewer on a grill takes sauce; the last sauce counts.
            if (skewer->grillNumber() >= 0) {
                skewer->sauce = sauceNumber;
                audio().play("sfxSpreadSauce");
            } else {
                audio().play("sfxDisabled");
            }
            // The first skewer found under the finger takes the press, so overlapping ones are not
            // both sauced.
            break;
        }
    }
    // A tap on the bottle toggles it, and a press elsewhere, even on a skewer, puts it down.
    if (touchOver(this, tx, ty)) {
        isSelected = isSelected ? 0 : 1;
        if (isSelected) audio().play("sfxSelectFood");
    } else {
        isSelected = 0;
    }
}

guiInGameSauceOutline::guiInGameSauceOutline() {
    depth = depth::kCounter + 1;
    sprite = gfx().sprite("sprInGameGUISauceOutline");
}

void guiInGameSauceOutline::step() {
    if (const guiInGameSauce* bottle = parentsSauce.get()) {
        x = bottle->x;
        y = bottle->y - (bottle->isSelected ? guiInGameSauce::kLift : 0);
    }
}

void guiInGameSauceOutline::draw() {
    if (const guiInGameSauce* bottle = parentsSauce.get())
        gfx().drawSprite(sprite, bottle->sauceNumber, x, y);
}
