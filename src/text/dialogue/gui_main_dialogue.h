#pragma once

#include <string>

#include "platform/instance.h"
#include "text/dialogue/dialogue_typewriter.h"

// In front of the panels and their dimming cover, behind the notification banners.
inline constexpr int kDialogueDepth = -910;
// The quest panels stand in front of the speaker's portrait, which would otherwise hide their
// right edge: the description's end and the close button.
inline constexpr int kQuestPanelDepth = kDialogueDepth - 10;

// A speaking character in the box at the bottom of the screen, owned by a panel: it types its
// line while the panel is open and completes or advances it on a touch release anywhere. The
// owner creates it, sets parentsSystem to itself and calls resetDialogue when it closes.
class guiMainDialogue : public platform::Instance, public DialogueTypewriter {
  public:
    guiMainDialogue();

    void step() override;
    void draw() override;
    void onTouchReleased(double x, double y) override;

    // Back to line 0 with nothing shown, so the next opening types afresh.
    void resetDialogue();

    platform::Handle<platform::Instance> parentsSystem;
    int dialogueNumber = 0;
    // Unused: the dialogue follows its owner's flag.
    int enabled = 0;

  protected:
    // Whether the owning panel is open.
    virtual bool ownerOpen() const = 0;
    // The line shown now, in the current language with the player's name put in.
    virtual std::string currentLine() const = 0;
    // Who speaks: a speaker number of the name tag.
    virtual int speaker() const = 0;
    virtual void drawPortrait() const = 0;
    // A release while the line is complete; the store and the business-day offer do nothing.
    virtual void onLineComplete() {}

    template <class Owner>
    Owner* owner() const {
        return dynamic_cast<Owner*>(parentsSystem.get());
    }
    static int language();
    static std::string playerName();

  private:
    // Frames the owner has been open; a release in the frame that opens the panel is the
    // panel's, not a request to complete its first line.
    int openFrames_ = 0;
};
