#pragma once

#include <string>
#include <string_view>

#include "platform/instance.h"
#include "state/player_name.h"

// The new-game screen's controller: the player types a name on the on-screen keyboard and picks
// a gender. Finish writes both into the record and goes on to the story; Return or the back
// key goes back to the title and leaves the record untouched.
class sysNewGame : public platform::Instance {
  public:
    sysNewGame();
    void step() override;
    void draw() override;
    void onTouchPressed(double x, double y) override;
    void onTouchReleased(double x, double y) override;
    void onKeyPressed(platform::Key key) override;
    // A hardware keyboard types through the same keys, in the case it was typed in; Hangul
    // syllables committed by an input method join the name as they are.
    void onTextInput(std::string_view text) override;
    // The syllable an input method is still composing, shown after the name until committed.
    void onTextEditing(std::string_view composing) override;
    // The window's close button goes back to the title, which asks the exit question.
    platform::CloseAnswer onCloseRequested() override;
    // While the screen fades in, and from the moment Finish or Return is accepted.
    bool inputOnHold() const override;

    // How far down the screen's layout is moved: the banner strip, but never so far that the
    // bottom buttons leave a short screen.
    double layoutOffset() const;

    std::string stringName;
    std::string composition;  // being composed by an input method; not yet part of the name
    int isLarge = 1;          // 1 the next letter is a capital
    std::string gender = "MALE";
    int character = -1;  // the key last touched, for its highlight
    int isPressedReturn = 0;
    int isPressedFinish = 0;
    int isReturning = 0;
    int isFinished = 0;
    double alphaBlack = 100;
    int bannerHeight = 0;
    double imageIndex = 0;  // the preview's walk
    static constexpr double kImageSpeed = 0.2;
    // The widest name, in the general font.
    static constexpr double kNameWidth = kPlayerNameWidth;

  private:
    bool leaving() const { return isReturning == 1 || isFinished == 1; }
    void pressKey(int key);
    // Appends a character if the name stays within kNameWidth; plays the matching sound.
    bool tryAppend(const std::string& candidate);
    void typeCharacter(int key, const std::string& candidate);
    void backspace();
    void drawName(double dy) const;
    void leave(const char* room);

    platform::SpriteId topBar_, preview_, personM_, personF_, gender_, keyboard_, selected_,
        button24_;
};
