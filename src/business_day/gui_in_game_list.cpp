/*
 * Carries an order card from its entry above the scene to its departure, with a separate outline
 * instance kept behind it. The card is steered from outside through cntList, its place in the row,
 * and listState; step turns these into motion. The constructor creates the outline, which then
 * copies the card's position and destroys itself once its handle to the card comes back empty.
 */
#include "business_day/gui_in_game_list.h"

#include "business_day/counter/skewer_drawing.h"
#include "business_day/depths.h"
#include "business_day/get_unlocked_skewer_food.h"
#include "business_day/phone/sys_in_game_phone_manager.h"
#include "business_day/scene_pause.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "progress/quests/gui_in_game_pop_up_quest.h"

namespace {

constexpr double kSlideSpeed = 2;
constexpr int kSauceCount = 4;
// The stick's foot on the card, from the card's position.
constexpr double kSkewerFootX = 9;
constexpr double kSkewerFootY = 38;
constexpr double kCardFoodGap = 6;

}  // namespace

guiInGameList::guiInGameList() {
    depth = depth::kCards;
    sprite = gfx().sprite("sprInGameGUIList");
    food = getUnlockedSkewerFood();
    sauce = random().range(0, kSauceCount - 1);
    phoneManager = runtime().find<sysInGamePhoneManager>();
    popUpQuest = runtime().find<guiInGamePopUpQuest>();
    auto& outline = runtime().createAt<guiInGameListOutline>(x, y);
    outline.parentsList = this;
    childOutline = &outline;
}

void guiInGameList::step() {
    // A pause freezes a card in mid-slide; its state and position carry over to the next running
    // step.
    if (isScenePaused(phoneManager.get(), popUpQuest.get())) return;
    const double target = placeX(cntList);
    if (listState == "FINISHING") {
        y -= kSlideSpeed;
        if (y <= kHiddenY) {
            if (guiInGameListOutline* outline = childOutline.get()) outline->destroy();
            destroy();
        }
        return;
    }
    if (listState == "MOVING") {
        x -= kSlideSpeed;
        // The pitch of 19 is not a multiple of 2: going from place 2 (x 42) to place 1 (x 23), the
        // tenth step lands on 22 and is set back to 23.
        if (x <= target) {
            listState = "WAITING";
            x = target;
        }
    } else {
        x = target;
    }
    if (y < kRowY) y += kSlideSpeed;
}

void guiInGameList::draw() {
    gfx().drawSprite(sprite, 0, x, y);
    drawSkewerFigure(x + kSkewerFootX, y + kSkewerFootY, food, sauce, kCardFoodGap);
}

guiInGameListOutline::guiInGameListOutline() {
    // Behind its card, so the card's own edge stays crisp on top.
    depth = depth::kCards + 1;
    sprite = gfx().sprite("sprInGameGUIListOutline");
}

void guiInGameListOutline::step() {
    const guiInGameList* card = parentsList.get();
    if (!card) {
        destroy();
        return;
    }
    x = card->x;
    y = card->y;
}

void guiInGameListOutline::draw() {
    gfx().drawSprite(sprite, 0, x, y);
}
