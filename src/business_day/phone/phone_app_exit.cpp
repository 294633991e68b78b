// The exit app: leave the game without saving.
#include <string>

#include "business_day/phone/phone_apps.h"
#include "business_day/phone/phone_layout.h"
#include "business_day/phone/sys_in_game_phone_manager.h"
#include "front_end/room_names.h"
#include "menus/question_lines.h"
#include "platform/runtime.h"
#include "state/data_manager.h"
#include "text/system_messages.h"

namespace {

// The dialog card inside its rim, with a little air at each end.
constexpr double kExitQuestionWidth = 104;

std::string question(const dataManager& data, const char* key) {
    return std::string(data.language == kLanguageKorean ? getSystemMessageKorean(key)
                                                        : getSystemMessage(key));
}

}  // namespace

// On Android the app cannot end itself: it goes to the background with the last save back in
// memory, and comes back through the splash.
void leavePhoneGame(sysInGamePhoneManager& m) {
    m.audio().play("sfxTab");
    if (m.device().platform() != platform::PlatformType::Android) {
        m.device().endProgram();
        return;
    }
    m.audio().stop("bgmInGame");
    m.device().sendToBackground();
    if (dataManager* data = findDataManager()) data->initializeDataManager();
    m.runtime().gotoRoom(kRoomSplash);
}

void pressPhoneExitApp(sysInGamePhoneManager& m, const PhoneTouch& t) {
    using namespace phone_layout;
    if (m.isTouchedHome == 1) return;
    if (platform::strictlyInside(offset(kExitYes, t.sx, t.sy), t.x, t.y)) {
        m.exitButtonTouched[0] = 1;
    } else if (platform::strictlyInside(offset(kExitNo, t.sx, t.sy), t.x, t.y)) {
        m.exitButtonTouched[1] = 1;
    }
}

// The action follows the pressed flag, wherever the touch is released.
void releasePhoneExitApp(sysInGamePhoneManager& m) {
    if (m.exitButtonTouched[0] == 1) {
        m.exitButtonTouched[0] = 0;
        leavePhoneGame(m);
    } else if (m.exitButtonTouched[1] == 1) {
        m.exitButtonTouched[1] = 0;
        m.menuState = kPhoneHome;
        m.audio().play("sfxTab");
    }
}

void drawPhoneExitApp(const PhoneScreenView& v) {
    using namespace phone_layout;
    const double sx = v.sx, sy = v.sy;
    v.g.drawSprite(v.sprites.screen, 1, sx, sy, {.alpha = v.veil});
    v.g.drawSprite(v.sprites.appPanel, kPhoneExit, sx, sy);
    // The question's two lines share the dialog's space between its red band and the buttons,
    // and stay inside its rim.
    drawQuestionLines(v.g, sx, sy - 13, sy, question(v.data, "Exit10"), question(v.data, "Exit11"),
                      kExitQuestionWidth);
    v.g.drawSprite(v.sprites.exitButton, v.manager.exitButtonTouched[0] == 1 ? 1 : 0,
                   sx + kExitYes.left, sy + kExitYes.top);
    v.g.drawSprite(v.sprites.exitButton, v.manager.exitButtonTouched[1] == 1 ? 3 : 2,
                   sx + kExitNo.left, sy + kExitNo.top);
}
