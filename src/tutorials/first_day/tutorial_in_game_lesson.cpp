/*
 * Drives what both first-day lessons have in common: touches on the waiting step, the guest's
 * walk, the sliding card and skip tab, and the drawing. A press can pick the skewer up, but the
 * release decides whether the step is done; actOn then applies the step's effect and moves
 * tutorialStep on. Stock, money and the day's figures are changed in the real game objects, which
 * are looked up at each use and passed over when absent. The walking, sliding and balloon helpers
 * advance a little per call, so their pace follows how often a lesson calls them.
 */
#include "tutorials/first_day/tutorial_in_game_lesson.h"

#include <algorithm>

#include "business_day/depths.h"
#include "business_day/sys_in_game.h"
#include "business_day/sys_in_game_statistics_manager.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "state/data_manager.h"
#include "state/saturating.h"
#include "text/dialogue/dialogue_tutorial.h"
#include "tutorials/tutorial_drawing.h"

namespace {

// Both stops are measured from half the room's width: in a room 160 wide the guest notices at 26
// and orders at 50.
constexpr double kNoticeFromCentre = -54;
constexpr double kCounterFromCentre = -30;
constexpr int kFoundBalloonFrames = 12;
// The card travels 40 units between its ends, so a full slide takes 20 calls.
constexpr double kCardSpeed = 2;
constexpr double kCardDown = 8;
constexpr double kCardUp = -32;
constexpr double kSkipSpeed = 2;
constexpr double kSkipOut = 48;
constexpr double kCountsLeftOfCentre = -77;
// The lessons lie over the business day and its report, but under the warning banners.
constexpr int kLessonDepth = depth::kBanner + 10;

}  // namespace

tutorialInGameLesson::tutorialInGameLesson() {
    depth = kLessonDepth;
    placeInRoom();
    phoneScreenY = runtime().roomHeight();
    showMoneyAsIs();
}

std::string tutorialInGameLesson::lineText(int line) const {
    return getDialogueTutorialInGame(lessonLanguage(), line, lessonPlayerName());
}

bool tutorialInGameLesson::isLockPoint(int line) const {
    return getDialogueLockPointTutorialInGame(line) == 1;
}

// Shifts the touch area by the same btnSkipX that drawSkipAndCover uses, so the two must change
// together.
platform::Rect tutorialInGameLesson::skipButtonArea() const {
    platform::Rect r = tutorialLesson::skipButtonArea();
    r.left += btnSkipX;
    r.right += btnSkipX;
    return r;
}

// Taps are judged on release alone, so a press matters only to a drag step.
void tutorialInGameLesson::pressStep(double x, double y) {
    const InGameStep* s = waitingStep();
    if (s && s->touch == InGameTouch::Drag && readyFor(*s)) grabSkewer(s->area, x, y);
}

void tutorialInGameLesson::releaseStep(double x, double y) {
    const InGameStep* s = waitingStep();
    if (!s || !readyFor(*s)) return;
    bool done = false;
    switch (s->touch) {
        case InGameTouch::Anywhere:
            done = true;
            break;
        case InGameTouch::Tap:
            done = s->area.contains(geometry(), x, y);
            break;
        case InGameTouch::Drag:
            done = dropSkewer(s->drop, x, y);
            break;
    }
    if (done) actOn(*s);
}

void tutorialInGameLesson::actOn(const InGameStep& s) {
    if (s.sound) audio().play(s.sound);
    // The step moves on before its action, so packed() and restSkewer() already see the new one:
    // laying the skewer down in step 18 places it for step 19.
    tutorialStep = s.step + 1;
    // Food and sauce are -1 in rows that don't use them, so they may index the arrays only under
    // their own actions.
    switch (s.action) {
        case InGameAction::TakeFood:
            // An empty box still gives its piece: the lesson goes on as if it had one.
            if (dataManager* data = findDataManager(); data && data->foodSupply[s.food] > 0)
                --data->foodSupply[s.food];
            break;
        case InGameAction::LiftBottle:
            isSelected[s.sauce] = 1;
            break;
        case InGameAction::SpreadSauce:
            isSelected = {};
            break;
        case InGameAction::Packed:
            payForSkewer();
            packed();
            break;
        case InGameAction::Next:
        case InGameAction::LaidOnGrill:
            break;
    }
    restSkewer();
    if (s.conversation) startConversation();
}

// While balloonState is 0 the guest walks; the call that reaches the stop snaps it there and shows
// the balloon. Later calls only count its frames.
bool tutorialInGameLesson::walkInAndNotice() {
    if (balloonState == 0) {
        walk(1, 0.5);
        const double stop = runtime().roomWidth() / 2 + kNoticeFromCentre;
        if (playerX >= stop) {
            playerX = stop;
            playerDirection = 0;
            playerImageIndex = 0;
            balloonState = 1;
            showBalloon("sprInGameBalloonFind");
            audio().play("sfxCustomerFind");
        }
        return false;
    }
    ++balloonImageIndex;
    return balloonImageIndex >= kFoundBalloonFrames;
}

bool tutorialInGameLesson::walkToCounter() {
    if (balloonSpriteIndex == gfx().sprite("sprInGameBalloonFind")) hideBalloon();
    walk(1, -0.5);
    const double stop = runtime().roomWidth() / 2 + kCounterFromCentre;
    // The order is counted on the arriving call. The caller must move on after true, since another
    // call would count a second order.
    if (playerX < stop) return false;
    playerX = stop;
    playerImageIndex = 0;
    showBalloon("sprInGameBalloonGreen");
    if (sysInGameStatisticsManager* stats = statistics()) ++stats->receivedOrderCount;
    return true;
}

// Leaves out the found balloon, whose frames walkInAndNotice already advances; counting them here
// too would cut it short.
void tutorialInGameLesson::playBalloon() {
    auto& g = gfx();
    if (balloonSpriteIndex == g.sprite("sprInGameBalloonGreen") ||
        balloonSpriteIndex == g.sprite("sprInGameBalloonHeart"))
        ++balloonImageIndex;
}

void tutorialInGameLesson::restSkewer() {
    if (skewerTouched == 1) return;
    if (skewerOnGrill()) {
        restOnGrill();
    } else {
        restOnBoard();
    }
}

void tutorialInGameLesson::slideCardDown() {
    listY = std::min(kCardDown, listY + kCardSpeed);
}

void tutorialInGameLesson::slideCardUp() {
    listY = std::max(kCardUp, listY - kCardSpeed);
}

void tutorialInGameLesson::slideSkipIn() {
    btnSkipX = std::max(0.0, btnSkipX - kSkipSpeed);
}

void tutorialInGameLesson::slideSkipOut() {
    btnSkipX = std::min(kSkipOut, btnSkipX + kSkipSpeed);
}

bool tutorialInGameLesson::cardIsDown() const {
    return listY >= kCardDown;
}

// Prefers the running day's own manager, then one found on its own; null when there is neither, so
// callers check.
sysInGameStatisticsManager* tutorialInGameLesson::statistics() const {
    if (const sysInGame* day = runtime().find<sysInGame>())
        if (sysInGameStatisticsManager* stats = day->childStatisticsManager.get()) return stats;
    return runtime().find<sysInGameStatisticsManager>();
}

// Adds the 40 paid to the currency and to the day's profits. The received order was already
// counted in walkToCounter.
void tutorialInGameLesson::payForSkewer() {
    const int paid = getSkewerPaidTutorial();
    if (dataManager* data = findDataManager()) addCurrency(data->currency, paid);
    if (sysInGameStatisticsManager* stats = statistics()) {
        ++stats->completedOrderCount;
        ++stats->successfulOrderCount;
        stats->dailyProfits += paid;
    }
}

void tutorialInGameLesson::giveClosingSubQuest() {
    dataManager* data = findDataManager();
    // -1 marks the slot as free. A quest already there keeps its number and progress, so a
    // repeated call changes nothing.
    if (!data || data->subQuestNumber[0] != -1) return;
    data->subQuestNumber[0] = kClosingSubQuest;
    data->subQuestCurrentValue[0] = 0;
}

void tutorialInGameLesson::drawImitation(GuestDrawing drawGuest, const std::array<int, 4>& order,
                                         int orderSauce, const std::array<int, 4>& pieces,
                                         int sauce, bool cooking, bool night) {
    constexpr int kChillwood = 3;
    // Drawn from back to front: the night darkens the street, guest and balloon, while the order
    // card, counter and skewer come after it and stay bright.
    drawStreetBack(0);
    drawGuest(playerDirection, playerImageIndex, playerX, playerY);
    drawStreetFront(kChillwood);
    drawBalloon();
    if (night)
        if (const sysInGame* day = runtime().find<sysInGame>()) {
            const dataManager* data = findDataManager();
            // The clock goes in as minutes of the day, 18:30 as 1110.
            drawNight(day->hour * 60 + day->minute, data ? data->position : kChillwood);
        }
    drawCounterTop(phoneY, holderClock(), order, orderSauce);
    drawCounterBottom(gfx().sprite("sprTutorialInGameBottomGUI"), kCountsLeftOfCentre, -1);
    drawLessonSkewer(pieces, sauce, cooking);
}

void tutorialInGameLesson::drawPointers(std::span<const LessonPointer> pointers, int key) const {
    drawLessonPointers(pointers, key, geometry());
}

void tutorialInGameLesson::drawSkipAndCover() const {
    drawSkip(runtime().roomWidth() + btnSkipX, gfx().spriteHeight(sprites_.statusBar));
    // The cover comes last so that it also darkens the skip tab; touches are refused until
    // alphaBlack is back to 0.
    drawBlackCover(alphaBlack);
}
