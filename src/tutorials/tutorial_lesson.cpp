/*
 * Runs the exchange between conversation and scene: touches go to the typed line while
 * dialogueLock is 1 and to the current step while it is 0. advanceDialogue passes lines and opens
 * the lock at a lock point or after the last line; startConversation closes it again. The fades
 * and the money count move by one frame's worth per call, so a lesson has to call them every frame
 * they should run.
 */
#include "tutorials/tutorial_lesson.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics.h"
#include "platform/runtime.h"
#include "state/data_manager.h"
#include "text/dialogue/dialogue_typing.h"
#include "tutorials/tutorial_drawing.h"

namespace {

constexpr double kFadeSpeed = 5;
constexpr double kMoneyCountFrames = 20;

}  // namespace

int lessonLanguage() {
    const dataManager* data = findDataManager();
    return data ? data->language : kLanguageEnglish;
}

std::string lessonPlayerName() {
    const dataManager* data = findDataManager();
    return data ? data->stringName : std::string{};
}

LessonGeometry tutorialLesson::geometry() const {
    return LessonGeometry::ofRoom(runtime().roomWidth(), runtime().roomHeight());
}

platform::Rect tutorialLesson::skipButtonArea() const {
    const auto& g = gfx();
    const platform::SpriteId skip = skipButtonSprite();
    const double top = g.spriteHeight(g.sprite("sprInGameGUIStatusBar"));
    const double right = runtime().roomWidth();
    return {right - g.spriteWidth(skip), top, right, top + g.spriteHeight(skip)};
}

void tutorialLesson::onTouchPressed(double x, double y) {
    if (!acceptsTouches()) return;
    pressedInScene_ = dialogueLock == 0;
    pressedStep_ = tutorialStep;
    if (platform::strictlyInside(skipButtonArea(), x, y)) isSkipped = 1;
    if (dialogueLock == 0) {
        pressStep(x, y);
    } else {
        pressDuringConversation(x, y);
    }
}

void tutorialLesson::onTouchReleased(double x, double y) {
    if (!acceptsTouches()) return;
    // The press must have begun in the scene and on this same step. If the step went from 3 to 4
    // while the finger was down, the release does not count for step 4.
    const bool ownPress = pressedInScene_ && pressedStep_ == tutorialStep;
    pressedInScene_ = false;
    if (isSkipped == 1) {
        isSkipped = 0;
        skipLesson();
        audio().play("sfxTab");
    }
    if (dialogueLock == 1) {
        const bool handedOver = advanceDialogue();
        if (handedOver && stepsOnLockPass()) releaseStep(x, y);
        return;
    }
    if (ownPress)
        releaseStep(x, y);
    else
        forgetPress();
}

void tutorialLesson::typeCurrentLine() {
    if (stepTypewriter(currentLine())) audio().play("sfxDialogue");
}

void tutorialLesson::startConversation() {
    dialogueLock = 1;
    resetTypewriter();
}

bool tutorialLesson::advanceDialogue() {
    // The length is taken now too, so a line that came up this very frame is not passed unseen.
    lengthDialogue = countCharacters(currentLine());
    if (isTyping()) {
        finishTypewriter();
        return false;
    }
    if (!mayPassLine()) return false;
    const int line = dialogueNumber;
    const bool lock = isLockPoint(line);
    // Opened before linePassed runs, so the line's effects already see the scene in charge.
    if (lock) dialogueLock = 0;
    linePassed(line);
    ++dialogueNumber;
    resetTypewriter();
    // Running out of lines also opens the lock, but the result stays false unless the last line
    // was itself a lock point.
    if (dialogueNumber > lastLine()) dialogueLock = 0;
    return lock;
}

void tutorialLesson::fadeIn() {
    alphaBlack = std::max(0.0, alphaBlack - kFadeSpeed);
}

// From 0 this takes 21 calls, as 100 itself does not count: the 21st brings 105.
bool tutorialLesson::fadeOut() {
    alphaBlack += kFadeSpeed;
    return alphaBlack > 100;
}

void tutorialLesson::countMoney() {
    const dataManager* data = findDataManager();
    if (!data) return;
    const double target = data->currency;
    if (tempCurrency == target) {
        postCurrency = target;
        return;
    }
    // postCurrency keeps the amount the count began from, so the step stays even: going from 500
    // to 300 moves 10 a frame.
    const double stepSize = std::fabs(postCurrency - target) / kMoneyCountFrames;
    const bool rising = tempCurrency < target;
    tempCurrency += rising ? stepSize : -stepSize;
    // Twenty additions of a twentieth can land a hair short; that counts as arrived.
    constexpr double kArrived = 1e-9;
    const bool arrived =
        rising ? tempCurrency >= target - kArrived : tempCurrency <= target + kArrived;
    // If the target returns to the starting amount midway, the step is 0 and the count could not
    // arrive, so the shown money jumps there.
    if (stepSize == 0 || arrived) tempCurrency = postCurrency = target;
}

void tutorialLesson::showMoneyAsIs() {
    const dataManager* data = findDataManager();
    tempCurrency = postCurrency = data ? data->currency : 0;
}

void tutorialLesson::drawSkip(double x, double y) const {
    drawSkipButton(x, y, isSkipped == 1);
}
