/*
 * Carries a skewer from the board to a grill and on to the packing box or the trash can.
 * onHeldOver claims the drag through the controller's targetSkewer, step keeps the skewer under
 * the finger, and the release runs letGo, which picks the outcome from the drop point. skewerState
 * says where the skewer belongs, while the board or grill points back with its own targetSkewer,
 * so the two must change together. A drop that nothing accepts changes neither, and a later step
 * returns the skewer to its place.
 */
#include "business_day/counter/obj_in_game_skewer.h"

#include <algorithm>

#include "business_day/counter/cooking_tint.h"
#include "business_day/counter/gui_in_game_board.h"
#include "business_day/counter/gui_in_game_grill.h"
#include "business_day/counter/gui_in_game_manager.h"
#include "business_day/counter/gui_in_game_packing.h"
#include "business_day/counter/gui_in_game_trash_can.h"
#include "business_day/counter/skewer_drawing.h"
#include "business_day/counter/skewer_serving.h"
#include "business_day/counter/touch_over.h"
#include "business_day/depths.h"
#include "business_day/scene_pause.h"
#include "business_day/sys_in_game.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/runtime.h"

namespace {
constexpr char kGrillPrefix[] = "GRILL";
// Foods sit 6 units apart on a stick.
constexpr double kFoodGap = 6;
}  // namespace

objInGameSkewer::objInGameSkewer(int firstFood)
    : gaugeBase_(gfx().sprite("sprInGameSkewerGaugeBase")),
      gaugeGreen_(gfx().sprite("sprInGameSkewerGaugeGreen")) {
    depth = depth::kSkewer;
    sprite = gfx().sprite("sprInGameSkewerStick");
    food[0] = firstFood;
}

int objInGameSkewer::grillNumber() const {
    if (!skewerState.starts_with(kGrillPrefix)) return -1;
    // "GRILL2" gives 2. Just the last character is read, so grill numbers must stay a single
    // digit.
    return skewerState.back() - '0';
}

int objInGameSkewer::foodCount() const {
    // Empty places hold -1, and kind 0 is a real food, so it has to count.
    return static_cast<int>(std::count_if(food.begin(), food.end(), [](int f) { return f >= 0; }));
}

std::optional<platform::Rect> objInGameSkewer::hitBox() const {
    // The origin is the stick's foot, so the box reaches mostly upward: at (100, 200) it spans 92
    // to 108 across and 162 to 202 down.
    return platform::Rect{x - 8, y - 38, x + 8, y + 2};
}

void objInGameSkewer::step() {
    if (isScenePaused(phoneManager.get(), popUpQuest.get())) return;
    const guiInGameManager* gui = parentsManager.get();
    // This branch returns before the gauge is reached, so a dragged skewer does not cook; on a
    // grill, 320 steps of 0.05 fill it to 16.
    if (isSelected == 1) {
        depth = depth::kDraggedSkewer;
        x = runtime().touchX();
        // The position is the foot, so half the stick's height is added to keep the finger at its
        // middle.
        y = runtime().touchY() + gfx().spriteHeight(sprite) / 2;
        return;
    }
    depth = depth::kSkewer;
    if (!gui) return;
    const int grill = grillNumber();
    if (grill < 0) {
        if (const guiInGameBoard* board = gui->childGUIBoard.get()) {
            x = board->x + gfx().spriteWidth(board->sprite) / 2;
            y = board->y;
        }
        return;
    }
    if (const guiInGameGrill* place = gui->childGUIGrill[grill].get()) {
        x = place->x - gfx().spriteWidth(place->sprite) / 2;
        y = place->y;
    }
    // Below the top, so a skewer never stops short of it by a rounding step.
    if (gaugeCount < kGaugeFull) gaugeCount = std::min(kGaugeFull, gaugeCount + kGaugeStep);
}

void objInGameSkewer::draw() {
    const SkewerTint tint{getColorFoodMultiply(gaugeCount), getAlphaFoodMultiply(gaugeCount)};
    drawSkewerFigure(x, y, food, sauce, kFoodGap, &tint);
    if (grillNumber() < 0) return;
    gfx().drawSprite(gaugeBase_, 0, x - 8, y - 44);
    // The gauge value is itself the stretch, from nothing at 0 to 16 times the sprite's width when
    // full.
    gfx().drawSprite(gaugeGreen_, 0, x - 8, y - 44, {.xscale = gaugeCount});
}

void objInGameSkewer::onHeldOver(double, double) {
    if (isScenePaused(phoneManager.get(), popUpQuest.get())) return;
    sysInGame* controller = findSysInGame();
    // One skewer is dragged at a time: the first to claim targetSkewer keeps it until letGo resets
    // it.
    if (!controller || controller->targetSkewer) return;
    controller->targetSkewer = this;
    isSelected = 1;
}

// A dragged skewer is always under the finger, so its own release is the one that counts,
// wherever the last move left the finger.
void objInGameSkewer::onTouchReleased(double tx, double ty) {
    if (isSelected == 1) letGo(tx, ty);
}

void objInGameSkewer::letGo(double tx, double ty) {
    isSelected = 0;
    // The drag ends before anything else is checked, so even the early return below leaves the
    // controller free for the next one.
    if (sysInGame* controller = findSysInGame()) controller->targetSkewer.reset();
    guiInGameManager* gui = parentsManager.get();
    if (!gui) return;
    const bool overPacking = touchOver(gui->childGUIPacking.get(), tx, ty);
    if (grillNumber() < 0) {
        for (int i = 0; i < 4; ++i) {
            const guiInGameGrill* grill = gui->childGUIGrill[i].get();
            if (!touchOver(grill, tx, ty)) continue;
            // A grill takes a skewer with all four foods, and just while it is unlocked and empty.
            if (grill->unlocked() && foodCount() == 4 && !grill->targetSkewer) {
                moveToGrill(i);
                audio().play("sfxGrilled");
            } else {
                audio().play("sfxDisabled");
            }
        }
        // A raw skewer cannot be served.
        if (overPacking) gui->childGUIPacking->refuseSkewer();
    } else if (overPacking) {
        serveSkewer(*this);
    }
    // A sale destroys the skewer inside serveSkewer, so the trash can must not handle it again.
    if (!destroyed() && touchOver(gui->childGUITrashCan.get(), tx, ty)) throwAway();
}

// Relies on letGo having checked that the manager exists and that the grill is unlocked and empty.
void objInGameSkewer::moveToGrill(int grill) {
    guiInGameManager* gui = parentsManager.get();
    if (guiInGameBoard* board = gui->childGUIBoard.get())
        if (board->targetSkewer.get() == this) board->targetSkewer.reset();
    gui->childGUIGrill[grill]->targetSkewer = this;
    skewerState = kGrillPrefix + std::to_string(grill);
}

// Frees the board's or grill's link before destroy(), so that the place can take another skewer.
// The board is cleared only if it holds this one.
void objInGameSkewer::throwAway() {
    guiInGameManager* gui = parentsManager.get();
    if (guiInGameBoard* board = gui->childGUIBoard.get())
        if (board->targetSkewer.get() == this) board->targetSkewer.reset();
    const int grill = grillNumber();
    if (grill >= 0)
        if (guiInGameGrill* place = gui->childGUIGrill[grill].get()) place->targetSkewer.reset();
    destroy();
}
