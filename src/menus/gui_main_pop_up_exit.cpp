#include "menus/gui_main_pop_up_exit.h"

#include "front_end/room_names.h"
#include "menus/question_lines.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "state/data_manager.h"
#include "text/system_messages.h"

namespace {

constexpr int kExitButton = 0;
constexpr int kCancelButton = 1;

// Measured from the room's rounded centre; the picture's origin is its top left corner.
struct ExitButton {
    platform::Rect area;
    int frame;  // pressed is the next one
};
constexpr std::array<ExitButton, 2> kButtons{{
    {{-55, 16, 0, 32}, 0},
    {{0, 16, 55, 32}, 2},
}};

// The paper inside the panel's rim, with a little air at each end.
constexpr double kQuestionWidth = 104;

// The question, one key a line, centred on these points.
struct QuestionLine {
    const char* key;
    double x, y;
};
constexpr std::array<QuestionLine, 2> kQuestion{{
    {"Exit10", -1, -14},
    {"Exit11", -1, 0},
}};

}  // namespace

guiMainPopUpExit::guiMainPopUpExit() {
    keepPressFlags({btnState});
    panel_ = gfx().sprite("sprMainPopUpExit");
    button_ = gfx().sprite("sprMainPopUpExitBtn");
}

void guiMainPopUpExit::pressWhileOpen(double x, double y) {
    const MapPoint c = centre();
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const platform::Rect& r = kButtons[i].area;
        if (platform::strictlyInside({c.x + r.left, c.y + r.top, c.x + r.right, c.y + r.bottom}, x,
                                     y)) {
            btnState[i] = 1;
            return;  // at most one, the exit button first
        }
    }
}

// The action follows the pressed flag, wherever the touch is released.
void guiMainPopUpExit::releaseWhileOpen(double, double) {
    if (btnState[kExitButton] == 1) {
        btnState = {};
        closePanel();
        leaveGame();
        audio().play("sfxTab");
    } else if (btnState[kCancelButton] == 1) {
        btnState = {};
        closePanel();
        audio().play("sfxTab");
    }
}

// Android apps do not end themselves: the game goes to the background with the last save back in
// memory, and comes back through the splash. Elsewhere the program simply ends.
void guiMainPopUpExit::leaveGame() {
    if (device().platform() != platform::PlatformType::Android) {
        device().endProgram();
        return;
    }
    audio().stop("bgmMain");
    device().sendToBackground();
    if (dataManager* data = findDataManager()) data->initializeDataManager();
    runtime().gotoRoom(kRoomSplash);
}

void guiMainPopUpExit::drawWhileOpen() {
    const dataManager* data = findDataManager();
    const int language = data ? data->language : kLanguageEnglish;
    const MapPoint c = centre();
    auto& g = gfx();
    g.drawSprite(panel_, 0, c.x, c.y);
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const ExitButton& b = kButtons[i];
        g.drawSprite(button_, b.frame + btnState[i], c.x + b.area.left, c.y + b.area.top);
    }
    const QuestionLine& upper = kQuestion[0];
    const QuestionLine& lower = kQuestion[1];
    drawQuestionLines(g, c.x + upper.x, c.y + upper.y, c.y + lower.y,
                      getSystemMessage(language, upper.key), getSystemMessage(language, lower.key),
                      kQuestionWidth);
}
