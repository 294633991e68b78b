/*
 * Runs the second guided customer, the sausage maker, whose visit ends with a sub quest.
 * tutorialStep drives the scene and dialogueNumber the talk; step serves one or the other
 * depending on dialogueLock, while linePassed, mayPassLine and pressDuringConversation tie sounds,
 * the accept button and the giving of the quest to single lines. A finished and a skipped lesson
 * both end at kClosingEndStep, where step sets the main quest's progress and destroys the object.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "business_day/phone/phone_clock.h"
#include "business_day/sys_in_game.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "progress/quests/quest_panel_layout.h"
#include "state/data_manager.h"
#include "text/dialogue/dialogue_box.h"
#include "text/speaker_names.h"
#include "tutorials/first_day/tutorial_in_game_lessons.h"
#include "tutorials/tutorial_drawing.h"

namespace {

constexpr double kGaugeSpeed = 0.05;
constexpr double kGaugeBest = 11;
constexpr int kQuestBalloonFrames = 12;
constexpr int kHeartFrames = 24;
constexpr double kNoticeFromCentre = -54;
constexpr double kFigureWidth = 16;
constexpr int kFirstFoodStep = 3;
constexpr int kGrillStep = 8;
constexpr int kSauceSpreadStep = 11;
constexpr int kPackedStep = 12;
constexpr int kOrderingLine = 22;
// Used both as a speaker number and as the frame of the store portrait sprite, so the two have to
// stay equal.
constexpr int kSausageMaker = 2;

// The imitated quest offer, laid out as the business day's: the panel's bottom left at
// (4, H - 72) and its buttons along its lower edge.
constexpr double kPanelX = 4;
constexpr double kPanelAboveBottom = 72;
// The accept and decline faces of the offer's buttons.
constexpr int kOfferButtonFrame = 2;

}  // namespace

void drawCustomerTutorialInGameEnd(int direction, double frame, double x, double y) {
    auto& g = platform::Runtime::current().gfx();
    drawWalkingFigure(g.sprite("sprTutorialSausageMaker0"), g.sprite("sprTutorialSausageMaker1"),
                      direction, frame, x, y);
}

void drawTutorialInGameSpeakerSprite(int line, int gender) {
    auto& g = platform::Runtime::current().gfx();
    switch (getSpeakerChangeTutorialInGame(line)) {
        case kSausageMaker:
            drawDialoguePortrait(g.sprite("sprMainDialoguePortraitStore"), kSausageMaker,
                                 kDialogueSideOther);
            break;
        case kSpeakerPlayer:
            drawDialoguePortrait(g.sprite("sprTutorialPortraitPlayer"), gender,
                                 kDialogueSidePlayer);
            break;
        default:
            drawDialoguePortrait(g.sprite("sprTutorialPortraitPenguin"), gender,
                                 kDialogueSideOther);
            break;
    }
}

tutorialInGameEnd::tutorialInGameEnd() {
    alphaBlack = 0;
    dialogueNumber = kClosingFirstLine;
    speakerType = kSausageMaker;
    btnSkipX = 48;
}

const InGameStep* tutorialInGameEnd::waitingStep() const {
    return findClosingStep(tutorialStep);
}

bool tutorialInGameEnd::skewerOnGrill() const {
    return tutorialStep >= kGrillStep && tutorialStep < kPackedStep;
}

void tutorialInGameEnd::packed() {
    showBalloon("sprInGameBalloonQuest");
}

// Shows the running day's time, or 22:00 when there is no sysInGame to ask.
std::string tutorialInGameEnd::holderClock() const {
    const sysInGame* day = runtime().find<sysInGame>();
    return day ? phoneClockText(day->hour, day->minute) : phoneClockText(22, 0);
}

void tutorialInGameEnd::linePassed(int line) {
    speakerType = getSpeakerChangeTutorialInGame(line + 1);
    if (line == kOrderingLine) audio().play("sfxOrdering");
    // The quest is given when the accept line is left, not at the press, and the button goes back
    // to its unpressed face.
    if (line == kClosingAcceptLine) {
        giveClosingSubQuest();
        btnState = 0;
    }
    if (line == kClosingLastLine) showBalloon("sprInGameBalloonHeart");
}

bool tutorialInGameEnd::mayPassLine() const {
    // The quest balloon has to have popped up before the mentor explains the offer, and the
    // offer has to be accepted before the player answers.
    if (tutorialStep == kPackedStep && dialogueNumber >= kClosingQuestBalloonLine) return false;
    return dialogueNumber != kClosingAcceptLine || btnState == 1;
}

void tutorialInGameEnd::pressDuringConversation(double x, double y) {
    // Presses count only while the accept line is shown; btnState 1 then lets mayPassLine through
    // and moves the button from frame 2 to 3.
    if (dialogueNumber == kClosingAcceptLine && kClosingAcceptButton.contains(geometry(), x, y))
        btnState = 1;
}

void tutorialInGameEnd::skipLesson() {
    tutorialStep = kClosingEndStep;
    dialogueLock = 0;
    dialogueNumber = kClosingLastLine + 1;
    // A skip jumps over the accept line and its linePassed call, so the quest is given here as
    // well.
    giveClosingSubQuest();
}

void tutorialInGameEnd::step() {
    if (tutorialStep >= kClosingEndStep) {
        if (dataManager* data = findDataManager()) data->mainQuestCurrentValue = 1;
        destroy();
        return;
    }
    countMoney();
    playBalloon();
    if (dialogueLock == 1) {
        typeCurrentLine();
        // The balloon's frames are counted only once its line is reached, because the increment
        // comes last in the test. After 12 frames step 13 begins and mayPassLine lets go, though
        // stepScene does not run that case until the talk ends.
        if (tutorialStep == kPackedStep && dialogueNumber >= kClosingQuestBalloonLine &&
            ++balloonImageIndex >= kQuestBalloonFrames)
            tutorialStep = 13;
    } else {
        stepScene();
    }
    restSkewer();
}

void tutorialInGameEnd::stepScene() {
    const double w = runtime().roomWidth();
    // Kept outside the switch because, of steps 3 to 12, only step 8 has a case, yet the card has
    // to finish its slide. At 13 and 14 it slides up instead.
    if (tutorialStep >= kFirstFoodStep && tutorialStep < 13) slideCardDown();
    switch (tutorialStep) {
        case 0:
            // The day's sales came in while the lesson slept.
            showMoneyAsIs();
            slideSkipIn();
            if (btnSkipX <= 0) tutorialStep = 1;
            break;
        case 1:
            if (walkInAndNotice()) tutorialStep = 2;
            break;
        case 2:
            if (walkToCounter()) {
                tutorialStep = 3;
                startConversation();
            }
            break;
        case kGrillStep:
            // Rounding to hundredths stops the binary error of 0.05 from adding up, so a gauge
            // starting at 0 reads 0.05, 0.1, 0.15 and meets 11 after 220 frames.
            skewerGauge = std::min(kGaugeBest, std::round((skewerGauge + kGaugeSpeed) * 100) / 100);
            if (skewerGauge >= kGaugeBest) tutorialStep = 9;
            break;
        case 13:
            slideSkipOut();
            slideCardUp();
            if (balloonImageIndex >= kHeartFrames) {
                tutorialStep = 14;
                playerDirection = 1;
                hideBalloon();
            }
            break;
        case 14:
            slideSkipOut();
            slideCardUp();
            walk(-1, 0.5);
            if (playerX <= w / 2 + kNoticeFromCentre) {
                tutorialStep = 15;
                playerDirection = 3;
            }
            break;
        case 15:
            // This guest is not handed over to the street but walks out within the lesson, which
            // ends once x is more than 16 past the right edge: beyond 336 in a room 320 wide.
            walk(1, 0.5);
            if (playerX > w + kFigureWidth) tutorialStep = kClosingEndStep;
            break;
        default:
            break;
    }
}

void tutorialInGameEnd::draw() {
    drawTutorialInGameEndSkewer();
    if (dialogueLock == 1) drawConversation();
    if (tutorialStep > kPackedStep && dialogueNumber < kClosingPanelUntilLine) drawQuestPanel();
    // Pointers are looked up by line number during a talk and by step otherwise, so the two tables
    // cannot be swapped.
    if (dialogueLock == 1) {
        drawPointers(closingConversationPointers(), dialogueNumber);
    } else {
        drawPointers(closingPointers(), tutorialStep);
    }
    drawStatusBar();
    drawSkipAndCover();
}

void tutorialInGameEnd::drawTutorialInGameEndSkewer() {
    std::array<int, 4> pieces{-1, -1, -1, -1};
    // At step 5, 5 > 3 and 5 > 4 fill two slots; all four are filled from step 7 until the skewer
    // is packed at 12.
    if (tutorialStep < kPackedStep)
        for (int i = 0; i < 4; ++i)
            if (tutorialStep > kFirstFoodStep + i) pieces[i] = kClosingOrder[i];
    const int sauce = tutorialStep >= kSauceSpreadStep ? kClosingOrderSauce : -1;
    drawImitation(drawCustomerTutorialInGameEnd, kClosingOrder, kClosingOrderSauce, pieces, sauce,
                  tutorialStep >= kGrillStep, true);
}

void tutorialInGameEnd::drawConversation() const {
    const int speaker = getSpeakerChangeTutorialInGame(dialogueNumber);
    drawConversationCover();
    drawTutorialInGameSpeakerSprite(dialogueNumber, genderFrame());
    drawConversationBox(speaker == kSpeakerPlayer ? kDialogueSidePlayer : kDialogueSideOther,
                        speaker, currentLine(), shownCharacters());
}

void tutorialInGameEnd::drawQuestPanel() const {
    auto& g = gfx();
    const double y0 = runtime().roomHeight() - kPanelAboveBottom;
    g.drawSprite(g.sprite("sprInGamePopUpQuest"), 0, kPanelX, y0);
    g.drawSprite(g.sprite("sprInGamePopUpQuestBtnLong"), kOfferButtonFrame + btnState, kPanelX,
                 y0 - 16);
    g.drawSprite(g.sprite("sprInGamePopUpQuestBtnShort"), kOfferButtonFrame, kPanelX + 80, y0 - 16);
    drawQuestPanelWords(lessonLanguage(), 1, kClosingSubQuest);
}
