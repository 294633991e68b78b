/*
 * Plays the first guided customer of the business day, from the fade-in and the phone lesson to
 * the packed skewer and the guest's walk away. tutorialStep is the position in the script:
 * stepScene moves it on when a motion or timer ends, and numbers without a case there wait. While
 * dialogueLock is 1, step types the current line instead and the scene stands still. At
 * kOpeningEndStep, step creates tutorialInGameEnd for the second lesson and destroys this one.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "business_day/customers/obj_in_game_person.h"
#include "business_day/customers/sys_in_game_person_manager.h"
#include "business_day/phone/phone_apps.h"
#include "business_day/phone/sys_in_game_phone_manager.h"
#include "front_end/room_names.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "state/data_manager.h"
#include "text/dialogue/dialogue_box.h"
#include "text/speaker_names.h"
#include "tutorials/first_day/tutorial_in_game_lessons.h"
#include "tutorials/tutorial_drawing.h"

namespace {

// The phone holder dips, shoots up out of the top, and the screen rises; then all of it back.
constexpr double kHolderRest = 8;
// From the dip to the top is 11 + 52 = 63, which the speed of 7 covers in exactly 9 frames either
// way. Steps 3 and 9 have no clamp, so another speed could overshoot these marks.
constexpr double kHolderDip = 11;
constexpr double kHolderGone = -52;
constexpr double kHolderSpeed = 7;
constexpr double kScreenSpeed = 12;
constexpr double kGaugeSpeed = 0.05;
constexpr double kGaugeBest = 11;
constexpr int kHeartFrames = 24;
constexpr double kNoticeFromCentre = -54;
constexpr int kStatisticsStep = 6;
constexpr int kFirstFoodStep = 14;
constexpr int kGrillStep = 19;
constexpr int kSauceSpreadStep = 22;
constexpr int kPackedStep = 23;

}  // namespace

void drawCustomerTutorialInGameBegin(int direction, double frame, double x, double y) {
    auto& g = platform::Runtime::current().gfx();
    drawWalkingFigure(g.sprite("sprInGamePerson12"), g.sprite("sprInGamePerson13"), direction,
                      frame, x, y);
}

tutorialInGameBegin::tutorialInGameBegin() : phoneSprites_(PhoneSprites::load(gfx())) {
    alphaBlack = 100;
    dialogueNumber = 0;
    speakerType = 0;
}

const InGameStep* tutorialInGameBegin::waitingStep() const {
    return findOpeningStep(tutorialStep);
}

// A step that takes a touch anywhere has to wait until the card is down, so that it is not passed
// during the slide; other steps are ready at once.
bool tutorialInGameBegin::readyFor(const InGameStep& s) const {
    return s.touch != InGameTouch::Anywhere || cardIsDown();
}

bool tutorialInGameBegin::skewerOnGrill() const {
    return tutorialStep >= kGrillStep && tutorialStep < kPackedStep;
}

void tutorialInGameBegin::packed() {
    showBalloon("sprInGameBalloonHeart");
}

std::string tutorialInGameBegin::holderClock() const {
    return "08:00";
}

void tutorialInGameBegin::step() {
    // The lesson is made on the main screen just before the business day; it starts there.
    if (runtime().roomName() != kRoomInGame) return;
    // Cleared only in the business-day room; elsewhere the return above leaves the flag as it was.
    persistent = false;
    // Checked before the scene runs, so an end step set during one frame, by the scene or by a
    // skip, is acted on in the next.
    if (tutorialStep >= kOpeningEndStep) {
        finish();
        return;
    }
    countMoney();
    playBalloon();
    if (dialogueLock == 1) {
        typeCurrentLine();
    } else {
        stepScene();
    }
    restSkewer();
}

void tutorialInGameBegin::stepScene() {
    const double h = runtime().roomHeight();
    switch (tutorialStep) {
        case 0:
            fadeIn();
            if (alphaBlack <= 0) {
                tutorialStep = 1;
                startConversation();
            }
            break;
        case 2:
            phoneY = std::min(kHolderDip, phoneY + 1);
            if (phoneY >= kHolderDip) tutorialStep = 3;
            break;
        case 3:
            phoneY -= kHolderSpeed;
            if (phoneY <= kHolderGone) tutorialStep = 4;
            break;
        case 4:
            phoneScreenY = std::max(0.0, phoneScreenY - kScreenSpeed);
            if (phoneScreenY <= 0) {
                tutorialStep = 5;
                startConversation();
            }
            break;
        case 8:
            // Steps 8 to 10 run steps 2 to 4 backwards: the screen sinks, the holder drops from
            // -52 to 11, then settles at 8 in 3 frames.
            phoneScreenY = std::min(h, phoneScreenY + kScreenSpeed);
            if (phoneScreenY >= h) tutorialStep = 9;
            break;
        case 9:
            phoneY += kHolderSpeed;
            if (phoneY >= kHolderDip) tutorialStep = 10;
            break;
        case 10:
            phoneY = std::max(kHolderRest, phoneY - 1);
            if (phoneY <= kHolderRest) {
                tutorialStep = 11;
                startConversation();
            }
            break;
        case 11:
            if (walkInAndNotice()) tutorialStep = 12;
            break;
        case 12:
            if (walkToCounter()) {
                audio().play("sfxOrdering");
                tutorialStep = 13;
            }
            break;
        case 13:
            slideCardDown();
            break;
        case kGrillStep:
            // Kept on hundredths, so the gauge lands on its best point after exactly 220 frames.
            skewerGauge = std::min(kGaugeBest, std::round((skewerGauge + kGaugeSpeed) * 100) / 100);
            if (skewerGauge >= kGaugeBest) {
                tutorialStep = 20;
                startConversation();
            }
            break;
        case kPackedStep:
            slideSkipOut();
            slideCardUp();
            // The heart's 24 frames set the length of this step; slides that have not finished by
            // then go on in step 24.
            if (balloonImageIndex >= kHeartFrames) {
                tutorialStep = 24;
                playerDirection = 1;
                hideBalloon();
            }
            break;
        case 24:
            slideSkipOut();
            slideCardUp();
            walk(-1, 0.5);
            if (playerX <= runtime().roomWidth() / 2 + kNoticeFromCentre) {
                tutorialStep = 25;
                playerDirection = 3;
            }
            break;
        case 25:
            handOver();
            tutorialStep = kOpeningEndStep;
            break;
        default:
            break;
    }
}

void tutorialInGameBegin::handOver() {
    // The guest becomes one of the street's people and walks off down the street.
    sysInGamePersonManager* spawner = runtime().find<sysInGamePersonManager>();
    if (!spawner) return;
    objInGamePerson& person = spawner->createPerson(0);
    if (const dataManager* data = findDataManager()) person.position = data->position;
    person.gender = 0;
    person.isCustomer = 0;
    // Position and animation frame carry over, so the figure does not jump when the street's
    // person takes its place.
    person.x = playerX;
    person.y = playerY;
    person.imageIndex = playerImageIndex;
}

// The closing lesson is made now but frozen, so its own step 0 waits for later in the day.
void tutorialInGameBegin::finish() {
    runtime().create<tutorialInGameEnd>().freeze();
    destroy();
}

// Jumps to the end step without handOver, so no guest is added to the street; finish still runs at
// the next step and creates the closing lesson. The black cover is cleared in case the skip comes
// during the fade-in.
void tutorialInGameBegin::skipLesson() {
    alphaBlack = 0;
    tutorialStep = kOpeningEndStep;
    dialogueLock = 0;
    dialogueNumber = kOpeningLastLine + 1;
}

void tutorialInGameBegin::draw() {
    if (runtime().roomName() != kRoomInGame) return;
    drawTutorialInGameBeginSkewer();
    if (tutorialStep >= 4 && tutorialStep <= 8) drawPhone();
    // A conversation replaces the pointers. At step 13 they also wait for the card, which is still
    // sliding down.
    if (dialogueLock == 1) {
        drawConversation();
    } else if (tutorialStep != 13 || cardIsDown()) {
        drawPointers(openingPointers(), tutorialStep);
    }
    drawStatusBar();
    drawSkipAndCover();
}

void tutorialInGameBegin::drawTutorialInGameBeginSkewer() {
    // Pieces come from the foot up in the order they were taken, which is the order's.
    std::array<int, 4> pieces{-1, -1, -1, -1};
    // Piece i appears once its step has passed: at step 16, 16 > 14 and 16 > 15 fill two slots and
    // the rest stay -1. From step 23 on, all four are -1 again.
    if (tutorialStep < kPackedStep)
        for (int i = 0; i < 4; ++i)
            if (tutorialStep > kFirstFoodStep + i) pieces[i] = kOpeningOrder[i];
    const int sauce = tutorialStep >= kSauceSpreadStep ? kOpeningOrderSauce : -1;
    drawImitation(drawCustomerTutorialInGameBegin, kOpeningOrder, kOpeningOrderSauce, pieces, sauce,
                  tutorialStep >= kGrillStep, false);
}

void tutorialInGameBegin::drawPhone() const {
    const sysInGamePhoneManager* manager = runtime().find<sysInGamePhoneManager>();
    const dataManager* data = findDataManager();
    if (!manager || !data) return;
    const LessonGeometry geo = geometry();
    auto& g = gfx();
    const PhoneScreenView v{
        .g = g,
        .sprites = phoneSprites_,
        .manager = *manager,
        .data = *data,
        .stats = statistics(),
        .controller = nullptr,  // the imitation's clock stands at 08:00
        .sx = geo.c,
        .sy = geo.m + phoneScreenY,
        .restX = geo.w / 2,
        .restY = geo.h / 2,
        .veil = (geo.h - phoneScreenY) / 600,
    };
    // The veil darkens as the screen rises: in a room 300 high it goes from 0 to 300 / 600 = 0.5.
    // It is drawn first so that the phone lies over it.
    g.fillRect(platform::Rect{0, 0, geo.w, geo.h}, platform::kBlack, v.veil);
    g.drawSprite(phoneSprites_.screen, 0, v.sx, v.sy);
    g.drawText(platform::Font::Tiny, v.sx - 33, v.sy - 77,
               std::to_string(std::abs(data->currency)));
    if (tutorialStep == kStatisticsStep) {
        drawPhoneReportApp(v);
        return;
    }
    drawPhoneHomeScreen(v);
    g.drawText(platform::Font::Tiny, v.sx - 44, v.sy - 69, holderClock(),
               {.color = platform::kBlack, .scale = 2});
}

// The mentor is the only speaker drawn in this lesson, so portrait and name are fixed.
void tutorialInGameBegin::drawConversation() const {
    drawConversationCover();
    drawDialoguePortrait(gfx().sprite("sprTutorialPortraitPenguin"), 0, kDialogueSideOther);
    drawConversationBox(kDialogueSideOther, kSpeakerMentor, currentLine(), shownCharacters());
}
