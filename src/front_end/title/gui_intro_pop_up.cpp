/*
 * Runs a yes-or-no question from press to answer. A press inside a button sets its flag, and the
 * release acts on that flag through confirm or cancel. Whoever opens the question sets enabled
 * here and popUpState on the controller; cancel resets both, while confirm leaves that to the
 * subclass. hide also drops the held touch, so a touch cannot outlive the opening it began on.
 */
#include "front_end/title/gui_intro_pop_up.h"

#include "front_end/title/intro_depths.h"
#include "front_end/title/intro_layout.h"
#include "front_end/title/sys_intro.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "state/data_manager.h"
#include "text/system_messages.h"

namespace {

constexpr int kYes = 0, kNo = 1;
// The buttons' row, below the centre.
constexpr double kButtonTop = 16, kButtonBottom = 32;
// The question's two lines, centred on these points from the centre.
constexpr double kQuestionX = -1, kQuestionY0 = -14, kQuestionY1 = 0;
constexpr double kCoverAlpha = 0.25;

}  // namespace

guiIntroPopUp::guiIntroPopUp(const Look& look) : look_(look) {
    depth = introDepth::kPopUp;
    panel_ = gfx().sprite(look.panel);
    buttons_ = gfx().sprite(look.buttons);
}

void guiIntroPopUp::hide() {
    enabled = 0;
    btnState = {};
    pressedOpen_ = false;
}

void guiIntroPopUp::onTouchPressed(double x, double y) {
    // A touch pressed while the question is closed leaves this false, so the release that opens
    // the question cannot also answer it.
    pressedOpen_ = enabled == 1;
    if (!enabled) return;
    const double cx = introCentreX(), cy = introCentreY(), w = look_.buttonWidth;
    const platform::Rect yes{cx - w, cy + kButtonTop, cx, cy + kButtonBottom};
    const platform::Rect no{cx, cy + kButtonTop, cx + w, cy + kButtonBottom};
    if (platform::strictlyInside(yes, x, y)) btnState[kYes] = 1;
    if (platform::strictlyInside(no, x, y)) btnState[kNo] = 1;
}

// The answer follows the pressed button, wherever the finger is lifted.
void guiIntroPopUp::onTouchReleased(double, double) {
    const bool sameOpening = pressedOpen_;
    pressedOpen_ = false;
    if (!enabled || !sameOpening) {
        btnState = {};
        return;
    }
    if (btnState[kYes]) {
        // Cleared before confirm runs, because a subclass may leave the question open and the
        // button would stay drawn as pressed.
        btnState[kYes] = 0;
        confirm();
    } else if (btnState[kNo]) {
        btnState[kNo] = 0;
        cancel();
    }
}

void guiIntroPopUp::cancel() {
    audio().play("sfxTab");
    hide();
    // The load panel takes touches only while popUpState is 0.
    if (sysIntro* system = parentsSystem.get()) system->popUpState = 0;
}

void guiIntroPopUp::draw() {
    if (!enabled) return;
    const double cx = introCentreX(), cy = introCentreY(), w = look_.buttonWidth;
    auto& g = gfx();
    g.fillRect(platform::Rect{0, 0, runtime().roomWidth(), runtime().roomHeight()},
               platform::kBlack, kCoverAlpha);
    g.drawSprite(panel_, 0, cx, cy);
    g.drawSprite(buttons_, btnState[kYes], cx - w, cy + kButtonTop);
    // The button sprite holds four frames: 0 and 1 are Yes at rest and pressed, 2 and 3 are No.
    g.drawSprite(buttons_, 2 + btnState[kNo], cx, cy + kButtonTop);
    const dataManager* data = findDataManager();
    const int language = data ? data->language : kLanguageEnglish;
    const platform::TextStyle style{.halign = platform::HAlign::Center,
                                    .valign = platform::VAlign::Middle,
                                    .color = platform::kBlack};
    g.drawText(platform::Font::General, cx + kQuestionX, cy + kQuestionY0,
               getSystemMessage(language, look_.question0), style);
    g.drawText(platform::Font::General, cx + kQuestionX, cy + kQuestionY1,
               getSystemMessage(language, look_.question1), style);
}
