/*
 * Plays a cooking scene as a state machine on tutorialStep, from 0 to 20, interleaved with a
 * conversation. Each frame step() either types the current line, while dialogueLock is 1, or moves
 * the scene. Steps 0 to 2 are coded here; steps 3 to 19 come from the step table, where a fitting
 * release goes through actOn to advance the step, place the skewer and perhaps start the next
 * stretch of talk. Once the last line is passed, the screen fades out and the room changes.
 */
#include "tutorials/tutorial_story.h"

#include <algorithm>

#include "front_end/room_names.h"
#include "front_end/screen_setup.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "state/data_manager.h"
#include "text/dialogue/dialogue_box.h"
#include "text/dialogue/dialogue_tutorial.h"
#include "tutorials/tutorial_drawing.h"
#include "tutorials/tutorial_story_script.h"

namespace {

// The story ends with the truck handed over and this much in the till.
constexpr int kMoneyAfterStory = 564;
// The player stops on noticing the truck, and then at the counter.
constexpr double kNoticeX = -54;
constexpr double kCounterX = -30;
constexpr int kFoundBalloonFrames = 12;
constexpr double kCardSpeed = 2;
constexpr double kCardDown = 8;
constexpr double kCardUp = -32;
constexpr int kLateEvening = 22 * 60;
constexpr double kCountsLeftOfCentre = -78;
// Every crate of the mentor's counter shows the stock of this food.
constexpr int kCountedFood = 0;
// The two skewers by their steps: the first food is taken, the stick is laid on the grill, the
// sauce is spread (the step after which it shows).
struct SkewerSteps {
    // These are tutorialStep values and must agree with the step table: the first stick is dropped
    // on the grill in step 7, so onGrill is 8, and its sauce is spread in step 9, so sauced is 10.
    int firstFood, onGrill, sauced, sauce;
};
constexpr SkewerSteps kFirstSkewer{3, 8, 10, 1};
constexpr SkewerSteps kSecondSkewer{12, 17, 19, 0};

const SkewerSteps& skewerOf(int step) {
    return step >= kSecondSkewer.firstFood ? kSecondSkewer : kFirstSkewer;
}

}  // namespace

tutorialStory::tutorialStory() {
    setScreenResolution();
    placeInRoom();
    // linePassed only sets the speaker of the following line, so the opening speaker has to be set
    // here.
    speakerType = 1;
    alphaBlack = 100;
    if (dataManager* data = findDataManager()) data->currency = 0;
    showMoneyAsIs();
}

std::string tutorialStory::lineText(int line) const {
    return getDialogueTutorialStory(lessonLanguage(), line, lessonPlayerName());
}

int tutorialStory::lastLine() const {
    return kStoryLastLine;
}

bool tutorialStory::isLockPoint(int line) const {
    return getDialogueLockPointTutorialStory(line) == 1;
}

void tutorialStory::linePassed(int line) {
    speakerType = getSpeakerChangeTutorialStory(line);
    skewerGauge = getTutorialStoryGauge(line, tutorialStep);
}

bool tutorialStory::cardIsDown() const {
    return listY >= kCardDown;
}

bool tutorialStory::lyingOnGrill() const {
    // True in steps 8 to 11 and 17 to 19. Step 12 already belongs to the second skewer, whose
    // onGrill is 17, so the answer drops back to false and a fresh stick starts on the board.
    return tutorialStep >= skewerOf(tutorialStep).onGrill && tutorialStep < kStoryEndStep;
}

void tutorialStory::step() {
    if (dialogueNumber > kStoryLastLine) {
        // leaving_ lets the room change be requested just once, even if step() runs again after
        // the fade has ended. The money is set here, so a skipped lesson pays the same.
        if (fadeOut() && !leaving_) {
            leaving_ = true;
            if (dataManager* data = findDataManager()) data->currency = kMoneyAfterStory;
            runtime().gotoRoom(kRoomTutorialMain);
        }
        return;
    }
    fadeIn();
    countMoney();
    countRefusal();
    if (dialogueLock == 1) {
        typeCurrentLine();
    } else {
        stepScene();
    }
}

void tutorialStory::stepScene() {
    const LessonGeometry g = geometry();
    switch (tutorialStep) {
        case 0:
            // balloonState splits this step into two phases: 0 while walking, 1 while the balloon
            // is up.
            if (balloonState == 0) {
                walk(1, 0.5);
                if (playerX >= g.c + kNoticeX) {
                    playerX = g.c + kNoticeX;
                    playerDirection = 0;
                    playerImageIndex = 0;
                    balloonState = 1;
                    showBalloon("sprInGameBalloonFind");
                    audio().play("sfxCustomerFind");
                }
            } else if (++balloonImageIndex > kFoundBalloonFrames) {
                hideBalloon();
                tutorialStep = 1;
                startConversation();
            }
            break;
        case 1:
            walk(1, -0.5);
            if (playerX >= g.c + kCounterX) {
                playerX = g.c + kCounterX;
                playerImageIndex = 0;
                tutorialStep = 2;
                startConversation();
            }
            break;
        case 2:
            // The sound plays only on the frame the card leaves its top position; std::min then
            // stops the card at exactly 8.
            if (listY == kCardUp) audio().play("sfxOrdering");
            listY = std::min(kCardDown, listY + kCardSpeed);
            break;
        default:
            break;
    }
    // A held skewer is left alone; otherwise its resting place is derived from the step again
    // every frame.
    if (skewerTouched == 0) {
        if (lyingOnGrill()) {
            restOnGrill();
        } else {
            restOnBoard();
        }
    }
}

void tutorialStory::pressStep(double x, double y) {
    const StoryStep* s = findStoryStep(tutorialStep);
    if (s && s->touch == StoryTouch::Drag) grabSkewer(s->area, x, y);
}

void tutorialStory::releaseStep(double x, double y) {
    // Step 2 has no row in the table: a release anywhere will do, but not before the card has
    // stopped.
    if (tutorialStep == 2) {
        if (!cardIsDown()) return;
        tutorialStep = 3;
        startConversation();
        return;
    }
    const StoryStep* s = findStoryStep(tutorialStep);
    if (!s) return;
    const bool done = s->touch == StoryTouch::Drag ? dropSkewer(s->drop, x, y)
                                                   : s->area.contains(geometry(), x, y);
    if (done) actOn(*s);
}

void tutorialStory::actOn(const StoryStep& s) {
    audio().play(s.sound);
    // Advanced first because the placing below reads the new step. A refusal moves 10 to 11, still
    // a grill step, so the skewer returns there; trashing moves 11 to 12, so it goes to the board.
    tutorialStep = s.step + 1;
    switch (s.effect) {
        case StoryEffect::LiftBottle:
            isSelected[s.bottle] = 1;
            break;
        case StoryEffect::SpreadSauce:
            isSelected = {};
            break;
        case StoryEffect::Trashed:
            // The gauge of the line that comes next, the first of the second skewer.
            skewerGauge = getTutorialStoryGauge(25, tutorialStep);
            break;
        case StoryEffect::Refused:
            showRefusal();
            break;
        case StoryEffect::None:
        case StoryEffect::LaidOnGrill:
        case StoryEffect::Served:
            break;
    }
    if (lyingOnGrill()) {
        restOnGrill();
    } else {
        restOnBoard();
    }
    if (s.conversation) startConversation();
}

void tutorialStory::skipLesson() {
    // The line number past the end makes the next step() begin the fade-out. Clearing the lock
    // keeps draw() from asking for the text of that line, and the end step leaves no skewer or
    // pointer to draw.
    tutorialStep = kStoryEndStep;
    dialogueLock = 0;
    dialogueNumber = kStoryLastLine + 1;
}

void tutorialStory::draw() {
    const LessonGeometry g = geometry();
    const dataManager* data = findDataManager();
    const int city = data ? std::clamp(data->position, 0, kCityCount - 1) : 0;

    drawStreetBack(0);
    drawPlayerSpriteIndex(playerDirection, playerImageIndex, playerX, playerY);
    drawBalloon();
    drawStreetFront(city);
    drawNight(kLateEvening, city);
    drawCounterTop(8, "22:00", kStoryOrder, kStoryOrderSauce);
    drawCounterBottom(gfx().sprite("sprTutorialStoryBottomGUI"), kCountsLeftOfCentre, kCountedFood);
    drawSkewer();
    if (dialogueLock == 1) {
        drawConversation();
    } else {
        drawPointers();
    }
    drawStatusBar();
    drawSkip(g.w, gfx().spriteHeight(sprites_.statusBar));
    drawBlackCover(alphaBlack);
}

void tutorialStory::drawSkewer() const {
    if (tutorialStep >= kStoryEndStep) return;
    const SkewerSteps& skewer = skewerOf(tutorialStep);
    // Each food shows from the step after the one that took it.
    std::array<int, 4> pieces{-1, -1, -1, -1};
    // In step 5 the tests are 5 > 3, 5 > 4, 5 > 5 and 5 > 6, so two foods show and the other two
    // places stay -1.
    for (int i = 0; i < 4; ++i)
        if (tutorialStep > skewer.firstFood + i) pieces[i] = kStoryOrder[i];
    const int sauce = tutorialStep >= skewer.sauced ? skewer.sauce : -1;
    drawLessonSkewer(pieces, sauce, tutorialStep >= skewer.onGrill);
}

void tutorialStory::drawPointers() const {
    // The same test guards the release in releaseStep, so the pointer appears just when a touch
    // would count.
    if (tutorialStep == 2 && !cardIsDown()) return;
    drawLessonPointers(storyPointers(), tutorialStep, geometry());
}

void tutorialStory::drawConversation() const {
    drawConversationCover();
    drawTutorialStorySpeakerSprite(speakerType, genderFrame());
    drawConversationBox(speakerType, 10 + speakerType, currentLine(), shownCharacters());
}
