#pragma once

#include <array>
#include <string_view>

#include "platform/instance.h"

class sysIntro;

// A yes-or-no question centred on the title screen: a dimmed cover, the panel, two lines of
// text and the two buttons side by side under them. Hidden until the controller opens it.
class guiIntroPopUp : public platform::Instance {
  public:
    struct Look {
        std::string_view panel, buttons;
        double buttonWidth;  // each button spans this far left or right of the centre
        std::string_view question0, question1;
    };
    explicit guiIntroPopUp(const Look& look);

    void onTouchPressed(double x, double y) override;
    void onTouchReleased(double x, double y) override;
    void draw() override;

    void hide();

    int enabled = 0;
    // 0 the confirming button, 1 the cancelling one (press flags).
    std::array<int, 2> btnState{};
    platform::Handle<sysIntro> parentsSystem;

  protected:
    // Yes: what the question asks for; it hides the confirmation itself where it should.
    virtual void confirm() = 0;
    // No: hide and give the screen its touches back.
    void cancel();

  private:
    // Whether the touch now held was pressed on this opening of the question.
    bool pressedOpen_ = false;
    Look look_;
    platform::SpriteId panel_, buttons_;
};
