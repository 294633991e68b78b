/*
 * Keeps and paints the stage shared by the lessons that play at the counter. Lesson code changes
 * the state held in the members (figure, balloon, skewer, refusal count), and the const drawing
 * methods read it. Room measures are worked out afresh at each call, but the places of the figure
 * and the skewer are stored, so placeInRoom has to come before drawing. A drag runs from
 * grabSkewer through onTouchHeld to dropSkewer, after which restOnBoard or restOnGrill can settle
 * the skewer.
 */
#include "tutorials/tutorial_counter_lesson.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "business_day/counter/cooking_tint.h"
#include "business_day/counter/draw_food_count.h"
#include "business_day/counter/gui_in_game_packing.h"
#include "business_day/counter/skewer_drawing.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "state/data_manager.h"
#include "text/bar_text_rows.h"
#include "text/calendar_names.h"

namespace {

constexpr double kWalkAnimationSpeed = 0.2;
// The dragged skewer hangs below and left of the finger, so the finger does not hide it.
constexpr double kDragOffsetX = -8;
constexpr double kDragOffsetY = 16;
constexpr double kBoardX = 4;
// Shared by the board, the grill and the sauce bottles, so changing it moves all three together.
constexpr double kCounterTopAboveBottom = 39;
constexpr double kBalloonAbove = 28;
constexpr int kBalloonRestingFrame = 12;
constexpr double kLanternAboveBottom = 78;
constexpr double kCardX = 4;
constexpr double kCardSkewerX = 13;
constexpr double kCardSkewerBelowTop = 38;
constexpr double kTopBarY = 8;
constexpr double kClockRightOfCentre = 50;
constexpr double kClockBelowPhone = 13;
constexpr double kStickRightOfSkewer = 8;
constexpr double kFoodGap = 6;
constexpr double kGaugeAbove = 44;
// The distances named as left of centre are already negative and get added to the centre: with the
// centre at 120, the trash can stands at 65.
constexpr double kTrashLeftOfCentre = -55;
constexpr double kPackingLeftOfCentre = -13;
constexpr double kBinsAboveBottom = 77;
constexpr double kBoxSpacing = 17;
constexpr double kBottlesLeftOfCentre = -57;
constexpr double kBottleSpacing = 12;
constexpr double kBottleLift = 4;
constexpr double kMoneyRightMargin = 14;

}  // namespace

// Designated initialisers must follow the order of the struct's fields; a field left out here
// would be value-initialised instead of looked up.
CounterSceneSprites CounterSceneSprites::load(const platform::Graphics& g) {
    return {
        .scene = g.sprite("sprInGameBackgroundScene"),
        .lanternLeft = g.sprite("sprInGameBackgroundLanternLeft"),
        .lanternRight = g.sprite("sprInGameBackgroundLanternRight"),
        .truck = g.sprite("sprInGameBackgroundPlayer"),
        .fence = g.sprite("sprInGameBackgroundFence"),
        .listOutline = g.sprite("sprInGameGUIListOutline"),
        .list = g.sprite("sprInGameGUIList"),
        .topBar = g.sprite("sprInGameGUITopBar"),
        .phone = g.sprite("sprInGameGUIPhone"),
        .statusBar = g.sprite("sprInGameGUIStatusBar"),
        .trashCan = g.sprite("sprInGameGUITrashCan"),
        .packing = g.sprite("sprInGameGUIPacking"),
        .sauce = g.sprite("sprInGameGUISauce"),
        .sauceOutline = g.sprite("sprInGameGUISauceOutline"),
        .gaugeBase = g.sprite("sprInGameSkewerGaugeBase"),
        .gaugeGreen = g.sprite("sprInGameSkewerGaugeGreen"),
        .grill = g.sprite("sprInGameGUIGrillUnlocked"),
    };
}

tutorialCounterLesson::tutorialCounterLesson() : sprites_(CounterSceneSprites::load(gfx())) {}

void tutorialCounterLesson::placeInRoom() {
    const LessonGeometry g = geometry();
    playerX = g.c - 90;
    playerY = g.h - 114;
    restOnBoard();
}

// Moves the skewer only while a drag is on, so a touch held elsewhere leaves it alone. A finger at
// (100, 80) puts it at (92, 96).
void tutorialCounterLesson::onTouchHeld(double x, double y) {
    if (skewerTouched != 1) return;
    skewerX = x + kDragOffsetX;
    skewerY = y + kDragOffsetY;
}

void tutorialCounterLesson::walk(double dx, double dy) {
    playerX += dx;
    playerY += dy;
    playerImageIndex += kWalkAnimationSpeed;
}

void tutorialCounterLesson::showBalloon(std::string_view picture) {
    balloonSpriteIndex = gfx().sprite(picture);
    balloonImageIndex = 0;
}

void tutorialCounterLesson::hideBalloon() {
    balloonSpriteIndex = platform::kNoSprite;
    balloonImageIndex = 0;
}

// The fraction is cut off and the result capped, so the counter may run on past the end: 3.8 gives
// picture 3, and both 12 and 40 give 12.
int tutorialCounterLesson::balloonFrame() const {
    return std::min(static_cast<int>(balloonImageIndex), kBalloonRestingFrame);
}

// A press outside the area leaves the flag as it was; clearing it is the work of dropSkewer and
// forgetPress.
void tutorialCounterLesson::grabSkewer(const LessonArea& grab, double x, double y) {
    if (grab.contains(geometry(), x, y)) skewerTouched = 1;
}

// False means either that nothing was being dragged or that the finger let go outside the area.
// The finger's point is tested, not the skewer's offset one, and the skewer stays where it hangs
// until a caller moves it.
bool tutorialCounterLesson::dropSkewer(const LessonArea& drop, double x, double y) {
    if (skewerTouched != 1) return false;
    skewerTouched = 0;
    return drop.contains(geometry(), x, y);
}

void tutorialCounterLesson::restOnBoard() {
    skewerX = kBoardX;
    skewerY = runtime().roomHeight() - kCounterTopAboveBottom;
}

// Measured from the right edge, unlike the board: a room 300 wide and a grill picture 20 wide give
// x = 300 - 76 - 10 = 214.
void tutorialCounterLesson::restOnGrill() {
    skewerX = runtime().roomWidth() - 76 - gfx().spriteWidth(sprites_.grill) / 2;
    skewerY = runtime().roomHeight() - kCounterTopAboveBottom;
}

void tutorialCounterLesson::showRefusal() {
    refusedCount = guiInGamePacking::kRefusedFrames;
}

void tutorialCounterLesson::countRefusal() {
    if (refusedCount > 0) --refusedCount;
}

// What is drawn after this and before drawStreetFront stands in front of the truck but behind the
// fence and the right lantern.
void tutorialCounterLesson::drawStreetBack(int truckFrame) const {
    const LessonGeometry g = geometry();
    auto& gr = gfx();
    gr.drawSprite(sprites_.scene, 0, g.c, g.h);
    gr.drawSprite(sprites_.lanternLeft, 0, g.c, g.h - kLanternAboveBottom);
    gr.drawSprite(sprites_.truck, truckFrame, g.c, g.h);
}

void tutorialCounterLesson::drawStreetFront(int fenceFrame) const {
    const LessonGeometry g = geometry();
    gfx().drawSprite(sprites_.fence, fenceFrame, g.c, g.h);
    gfx().drawSprite(sprites_.lanternRight, 0, g.c, g.h - kLanternAboveBottom);
}

void tutorialCounterLesson::drawBalloon() const {
    if (balloonSpriteIndex == platform::kNoSprite) return;
    gfx().drawSprite(balloonSpriteIndex, balloonFrame(), std::round(playerX),
                     std::round(playerY) - kBalloonAbove);
}

void tutorialCounterLesson::drawNight(int minuteOfDay, int city) {
    night_.draw(minuteOfDay, city);
}

// The outline goes under the top bar while the card goes over it, so the order matters where they
// overlap. Everything on the card hangs from listY and slides with it: at -32 the ordered skewer's
// y is 6.
void tutorialCounterLesson::drawCounterTop(double phoneY, std::string_view clock,
                                           const std::array<int, 4>& order, int orderSauce) const {
    const LessonGeometry g = geometry();
    auto& gr = gfx();
    gr.drawSprite(sprites_.listOutline, 0, kCardX, listY);
    gr.drawSprite(sprites_.topBar, 0, g.c, kTopBarY);
    gr.drawSprite(sprites_.phone, 0, g.w, phoneY);
    gr.drawSprite(sprites_.list, 0, kCardX, listY);
    drawSkewerFigure(kCardSkewerX, listY + kCardSkewerBelowTop, order, orderSauce, kFoodGap);
    gr.drawText(platform::Font::Tiny, g.w / 2 + kClockRightOfCentre, phoneY + kClockBelowPhone,
                clock, {.color = platform::kBlack});
}

void tutorialCounterLesson::drawCounterBottom(platform::SpriteId counter, double countsLeft,
                                              int countKind) const {
    const LessonGeometry g = geometry();
    auto& gr = gfx();
    gr.drawSprite(sprites_.trashCan, 0, g.c + kTrashLeftOfCentre, g.h - kBinsAboveBottom);
    gr.drawSprite(sprites_.packing, 0, g.c + kPackingLeftOfCentre, g.h - kBinsAboveBottom);
    drawPackingRefusal(g.c + kPackingLeftOfCentre, g.h - kBinsAboveBottom, refusedCount);
    gr.drawSprite(counter, 0, g.c, g.h);
    // Boxes step 17 to the right, so kind 2 stands 34 past the first. The kind shown is chosen
    // apart from the position, which lets one stock fill the whole row.
    for (int kind = 0; kind < kFoodKindCount; ++kind)
        drawFoodCount(g.c + countsLeft + kBoxSpacing * kind, g.h, countKind < 0 ? kind : countKind);
    for (int s = 0; s < 4; ++s) {
        const double bx = g.c + kBottlesLeftOfCentre + kBottleSpacing * s;
        // A chosen bottle rises together with its outline: 43 above the bottom edge instead of 39.
        const double by = g.h - kCounterTopAboveBottom - (isSelected[s] ? kBottleLift : 0);
        gr.drawSprite(sprites_.sauceOutline, s, bx, by);
        gr.drawSprite(sprites_.sauce, s, bx, by);
    }
}

void tutorialCounterLesson::drawLessonSkewer(const std::array<int, 4>& pieces, int sauce,
                                             bool cooking) const {
    // With no piece taken the gauge is left out as well, even when cooking is set. One piece, as
    // in 2, -1, -1, -1, is enough to draw.
    if (std::all_of(pieces.begin(), pieces.end(), [](int p) { return p < 0; })) return;
    const double footX = skewerX + kStickRightOfSkewer;
    if (!cooking) {
        drawSkewerFigure(footX, skewerY, pieces, sauce, kFoodGap);
        return;
    }
    const SkewerTint tint{getColorFoodMultiply(skewerGauge), getAlphaFoodMultiply(skewerGauge)};
    drawSkewerFigure(footX, skewerY, pieces, sauce, kFoodGap, &tint);
    gfx().drawSprite(sprites_.gaugeBase, 0, skewerX, skewerY - kGaugeAbove);
    // Stretched along x by the gauge over the unscaled base: 0.5 draws the green bar at half its
    // width.
    gfx().drawSprite(sprites_.gaugeGreen, 0, skewerX, skewerY - kGaugeAbove,
                     {.xscale = skewerGauge});
}

void tutorialCounterLesson::drawStatusBar() const {
    const LessonGeometry g = geometry();
    auto& gr = gfx();
    gr.drawSprite(sprites_.statusBar, 0, 0, 0);
    gr.drawSprite(sprites_.statusBar, 0, g.w - gr.spriteWidth(sprites_.statusBar) / 2, 0);
    const dataManager* data = findDataManager();
    if (!data) return;
    gr.drawText(platform::Font::Tiny, 1, kStatusBarTextY,
                getDateLine(data->language, data->year, data->month, data->day),
                {.color = platform::kWhite});
    // Shows the running amount rather than the record's, with the sign dropped and the fraction
    // rounded: 149.6 reads 150.
    gr.drawText(platform::Font::Tiny, g.w - kMoneyRightMargin, kStatusBarTextY,
                std::to_string(std::lround(std::fabs(tempCurrency))),
                {.halign = platform::HAlign::Right, .color = platform::kWhite});
}
