#include "business_day/phone/sys_in_game_phone_manager.h"

#include "business_day/counter/gui_in_game_manager.h"
#include "business_day/phone/gui_in_game_phone.h"
#include "business_day/phone/gui_in_game_phone_screen.h"
#include "business_day/phone/phone_apps.h"
#include "business_day/phone/phone_layout.h"
#include "business_day/sys_in_game.h"
#include "platform/runtime.h"
#include "progress/quests/gui_in_game_pop_up_quest.h"
#include "state/data_manager.h"

sysInGamePhoneManager::sysInGamePhoneManager() {
    if (const dataManager* data = findDataManager()) btnSettingState[5] = data->language;
    childGUI = &runtime().createAt<guiInGamePhoneScreen>(runtime().roomWidth() / 2,
                                                         runtime().roomHeight() / 2);
    childGUI->parentsSystem = this;
}

bool sysInGamePhoneManager::questPopUpOpen() const {
    const guiInGamePopUpQuest* popUp = nullptr;
    if (const sysInGame* controller = parentsSystem.get())
        popUp = controller->childPopUpQuest.get();
    if (!popUp) popUp = runtime().find<guiInGamePopUpQuest>();
    return popUp && popUp->enabled == 1;
}

void sysInGamePhoneManager::endDay() {
    guiInGameManager* gui = nullptr;
    if (const sysInGame* controller = parentsSystem.get()) gui = controller->childGUIManager.get();
    if (!gui) gui = runtime().find<guiInGameManager>();
    if (gui) gui->isFinished = 1;
    if (guiInGamePhoneScreen* screen = childGUI.get()) screen->isFinished = 1;
}

void sysInGamePhoneManager::onKeyPressed(platform::Key key) {
    if (key == platform::Key::Back) backPressed_ = true;
}

void sysInGamePhoneManager::step() {
    guiInGamePhoneScreen* screen = childGUI.get();
    if (screen && isTouchedHome == 1 && screen->tempY > phone_layout::kScreenAway) {
        screen->tempY = phone_layout::kScreenAway;
        enabled = 0;
        isTouchedHome = 0;
        guiInGamePhone* icon = childPhone.get();
        if (icon && icon->animState == "Front") icon->animState = "Back";
    }
    if (backPressed_) {
        backPressed_ = false;
        onBackKey();
    }
}

void sysInGamePhoneManager::onBackKey() {
    audio().play("sfxTab");
    if (questPopUpOpen()) return;
    guiInGamePhone* icon = childPhone.get();
    if (icon && icon->animState == "Pause") icon->inAnimation = 1;
    if (enabled != 1) return;
    if (isFinished == 1) {
        endDay();
    } else if (menuState == kPhoneHome) {
        isTouchedHome = 1;
    } else {
        menuState = kPhoneHome;
    }
}

platform::CloseAnswer sysInGamePhoneManager::onCloseRequested() {
    using platform::CloseAnswer;
    const guiInGameManager* gui = runtime().find<guiInGameManager>();
    if ((gui && gui->isFinished == 1) || questPopUpOpen()) return CloseAnswer::Later;
    // The first-day lessons keep the phone down and have no question of their own.
    if (phoneLessonRunning(runtime())) return CloseAnswer::NotMine;
    if (enabled == 1 && menuState == kPhoneExit && isTouchedHome == 0) {
        leavePhoneGame(*this);
        return CloseAnswer::Asked;
    }
    guiInGamePhone* icon = childPhone.get();
    if (enabled != 1) {
        // A phone still sliding back down is raised once it is back at rest.
        if (!icon || (icon->animState != "Pause" && icon->inAnimation == 0))
            return CloseAnswer::Later;
        if (icon->animState == "Pause") icon->inAnimation = 1;
    }
    menuState = kPhoneExit;
    isTouchedHome = 0;
    return CloseAnswer::Asked;
}

namespace {

// Touches are tested against the screen where it is drawn, and a few controls against its
// resting place.
PhoneTouch touchOn(const guiInGamePhoneScreen& screen, double x, double y) {
    const auto& rt = screen.runtime();
    return PhoneTouch{.x = x,
                      .y = y,
                      .sx = screen.x,
                      .sy = screen.y + screen.tempY,
                      .restX = rt.roomWidth() / 2,
                      .restY = rt.roomHeight() / 2,
                      .sprites = screen.sprites()};
}

}  // namespace

void sysInGamePhoneManager::onTouchPressed(double x, double y) {
    const guiInGamePhoneScreen* screen = childGUI.get();
    pressedOpen_ = enabled == 1 && screen && isTouchedHome == 0;
    pressedApp_ = menuState;
    if (enabled != 1 || !screen) return;
    const PhoneTouch t = touchOn(*screen, x, y);
    if (menuState == kPhoneExit) pressPhoneExitApp(*this, t);
    if (menuState == kPhoneSettings) pressPhoneSettingsApp(*this, t);
}

void sysInGamePhoneManager::onTouchReleased(double x, double y) {
    const guiInGamePhoneScreen* screen = childGUI.get();
    // A press made before the phone was up, or on another app, is not this release's to act on.
    const bool sameScreen = pressedOpen_ && pressedApp_ == menuState;
    pressedOpen_ = false;
    if (enabled == 1 && screen && sameScreen) {
        const PhoneTouch t = touchOn(*screen, x, y);
        // The app that was open when the touch began answers it; an app opened by this very
        // release must not also take it as a tap on its own controls.
        const int openApp = menuState;
        using phone_layout::kHomeButton;
        if (isTouchedHome == 0 &&
            platform::strictlyInside(phone_layout::offset(kHomeButton, t.sx, t.sy), x, y)) {
            audio().play("sfxTab");
            if (isFinished == 1) {
                endDay();
            } else if (menuState == kPhoneHome) {
                isTouchedHome = 1;
            } else if (menuState != kPhoneExit) {
                menuState = kPhoneHome;
            }
        }
        if (openApp == kPhoneHome && isTouchedHome == 0) {
            const int app = phoneAppAt(t);
            if (app >= 0) {
                menuState = app;
                audio().play("sfxTab");
            }
        }
        if (openApp == kPhoneExit) releasePhoneExitApp(*this);
        if (openApp == kPhoneSettings) releasePhoneSettingsApp(*this, t);
    }
    // A release ends every press, whatever app it was meant for.
    exitButtonTouched = {0, 0};
    for (int i = 0; i < 5; ++i) btnSettingState[i] = 0;
}
