#pragma once

#include <string>

#include "platform/instance.h"
#include "text/dialogue/dialogue_typewriter.h"
#include "tutorials/lesson_geometry.h"

// What the four lessons share. A lesson draws its own imitation of the screen it teaches,
// alternates a typed conversation between the mentor and the player with the one touch its
// current step waits for, and can be skipped at any time. While `dialogueLock` is 1 every
// release advances the conversation; passing one of the lesson's lock points hands over to the
// scene, whose steps then run and listen until one of them turns the conversation on again.
class tutorialLesson : public platform::Instance, public DialogueTypewriter {
  public:
    void onTouchPressed(double x, double y) override;
    void onTouchReleased(double x, double y) override;
    // While the cover is up, fading in or out, nothing on screen can be touched.
    bool inputOnHold() const override { return alphaBlack > 0; }

    int tutorialStep = 0;
    int dialogueLock = 0;
    int dialogueNumber = 0;
    int speakerType = 0;
    double alphaBlack = 100;
    int isSkipped = 0;
    double tempCurrency = 0;
    double postCurrency = 0;

    // The line on screen, in the current language with the player's name put in.
    std::string currentLine() const { return lineText(dialogueNumber); }

  protected:
    // The room's measures as the lesson lays itself out.
    virtual LessonGeometry geometry() const;

    virtual std::string lineText(int line) const = 0;
    virtual int lastLine() const = 0;
    virtual bool isLockPoint(int line) const = 0;
    // A line is being passed: its effects, before the next line comes up.
    virtual void linePassed(int) {}
    // Some lines wait for more than a release.
    virtual bool mayPassLine() const { return true; }
    // Whether the release that passes a lock point also goes to the scene's step.
    virtual bool stepsOnLockPass() const { return false; }
    // False while the lesson ignores every touch (a fade-in).
    virtual bool acceptsTouches() const { return true; }
    virtual void pressDuringConversation(double, double) {}
    virtual void pressStep(double x, double y) = 0;
    virtual void releaseStep(double x, double y) = 0;
    // A release whose press began on another step, or during the conversation, is not the
    // current step's: the lesson only forgets what that press had set.
    virtual void forgetPress() {}
    // Jump to the end as if every step had been done.
    virtual void skipLesson() = 0;
    virtual platform::Rect skipButtonArea() const;

    // One frame of typing the current line, with its blip.
    void typeCurrentLine();
    // Shows the next line (dialogueNumber as it stands) from its start.
    void startConversation();
    // A release during the conversation: completes the line, or passes it. True when it passed
    // a lock point.
    bool advanceDialogue();
    // The cover over a lesson that opens a room lifts by 5 per cent a frame.
    void fadeIn();
    // The cover falls again; true once it has passed 100, when the lesson moves on.
    bool fadeOut();
    // The shown money counts towards the record's over 20 frames.
    void countMoney();
    // The shown money starts at the record's.
    void showMoneyAsIs();
    // The skip tab with its top right corner at (x, y).
    void drawSkip(double x, double y) const;

  private:
    // Where the touch now held was pressed: in the scene (not the conversation), on which step.
    bool pressedInScene_ = false;
    int pressedStep_ = -1;
};

// The language and the player's name, as the lines need them.
int lessonLanguage();
std::string lessonPlayerName();
