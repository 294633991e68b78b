#include "business_day/phone/gui_in_game_phone.h"

#include "business_day/depths.h"
#include "business_day/phone/phone_clock.h"
#include "business_day/phone/sys_in_game_phone_manager.h"
#include "business_day/sys_in_game.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "progress/quests/gui_in_game_pop_up_quest.h"
#include "tutorials/first_day/tutorial_in_game_lessons.h"

namespace {

// The icon's picture is 36 by 46 with its origin at the top right; the same box serves for
// touches before the picture exists.
constexpr double kIconWidth = 36;
constexpr double kIconHeight = 46;

template <class Lesson>
bool lessonRunning(const platform::Runtime& rt) {
    const Lesson* lesson = rt.find<Lesson>();
    return lesson && !lesson->frozen();
}

}  // namespace

bool phoneLessonRunning(const platform::Runtime& rt) {
    return lessonRunning<tutorialInGameBegin>(rt) || lessonRunning<tutorialInGameEnd>(rt);
}

guiInGamePhone::guiInGamePhone() {
    depth = depth::kPhoneIcon;
    sprite = gfx().sprite("sprInGameGUIPhone");
}

std::optional<platform::Rect> guiInGamePhone::hitBox() const {
    if (auto box = Instance::hitBox(); box && box->width() > 0) return box;
    return platform::Rect::fromSize(x - kIconWidth, y, kIconWidth, kIconHeight);
}

void guiInGamePhone::step() {
    const guiInGamePopUpQuest* popUp = popUpQuest.get();
    if (popUp && popUp->enabled == 1) return;
    sysInGamePhoneManager* manager = phoneManager.get();
    if (animState == "Pause") {
        y = kPhoneIconRestY;
        if (inAnimation == 1) animState = "StepBack";
    } else if (animState == "StepBack") {
        y += 1;
        if (y >= kPhoneIconDipY) {
            animState = "Front";
            inAnimation = 0;
        }
    } else if (animState == "Front") {
        if (y > kPhoneIconGoneY) y -= kPhoneIconSpeed;
        if (y <= kPhoneIconGoneY && manager) manager->enabled = 1;
    } else if (animState == "Back") {
        if (y < kPhoneIconDipY) y += kPhoneIconSpeed;
        if (y >= kPhoneIconDipY) animState = "StepFront";
    } else if (animState == "StepFront") {
        if (y > kPhoneIconRestY) y -= 1;
        if (y <= kPhoneIconRestY) {
            y = kPhoneIconRestY;
            animState = "Pause";
            // A report asked for while the phone was still sliding back must not be lost; only
            // the controller asks at that moment.
            if (!manager || manager->isFinished == 0) inAnimation = 0;
        }
    }
}

void guiInGamePhone::onReleasedOver(double, double) {
    if (animState != "Pause") return;
    const guiInGamePopUpQuest* popUp = popUpQuest.get();
    if (popUp && popUp->enabled == 1) return;
    if (phoneLessonRunning(runtime())) return;
    inAnimation = 1;
    audio().play("sfxTab");
}

void guiInGamePhone::draw() {
    gfx().drawSprite(sprite, 0, x, y);
    const sysInGame* controller = runtime().find<sysInGame>();
    if (!controller) return;
    // The clock field sits 30 units left of the icon's right edge.
    gfx().drawText(platform::Font::Tiny, x - 30, y + 13,
                   phoneClockText(controller->hour, controller->minute),
                   {.color = platform::kBlack});
}
