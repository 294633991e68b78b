/*
 * Keeps the row packed: the cards fill childList from 0 to cntList - 1, and a card's own cntList
 * matches its index. A new card takes the first free index, and closing one shifts the later ones
 * down. The manager only sets places and states; the cards do the sliding in their own step.
 */
#include "business_day/gui_in_game_list_manager.h"

#include "business_day/customers/obj_in_game_balloon.h"
#include "business_day/customers/obj_in_game_person.h"
#include "business_day/depths.h"
#include "business_day/gui_in_game_list.h"
#include "platform/runtime.h"

guiInGameListManager::guiInGameListManager() {
    depth = depth::kCards;
}

guiInGameList* guiInGameListManager::createOrderCard(objInGamePerson& customer) {
    const int place = cntList;
    if (place < 0 || place >= static_cast<int>(childList.size())) return nullptr;
    auto& card =
        runtime().createAt<guiInGameList>(guiInGameList::placeX(place), guiInGameList::kHiddenY);
    card.cntList = place;
    card.targetCustomer = &customer;
    customer.targetList = &card;
    childList[place] = &card;
    ++cntList;
    return &card;
}

bool guiInGameListManager::requestServed(int place) {
    return closeOrder(place, true);
}

bool guiInGameListManager::requestCancel(int place) {
    return closeOrder(place, false);
}

bool guiInGameListManager::closeOrder(int place, bool served) {
    if (place < 0 || place >= static_cast<int>(childList.size())) return false;
    guiInGameList* card = childList[place].get();
    if (!card) return false;
    --cntList;
    card->listState = "FINISHING";
    if (objInGamePerson* customer = card->targetCustomer.get()) {
        customer->finishOrder();
        if (served) customer->showBalloon(BalloonPicture::Heart, 1);
    }
    // The row lets go of the card at once, while the card itself is still sliding out, so the
    // place can be filled again.
    childList[place].reset();
    // One pass closes the gap: each card after an empty place moves down into it.
    for (std::size_t i = 0; i + 1 < childList.size(); ++i) {
        // Closing place 1 of A, B, C, D: at i = 1 C moves in and empties place 2, at i = 2 D
        // follows, which gives A, C, D.
        if (childList[i] || !childList[i + 1]) continue;
        childList[i] = childList[i + 1];
        childList[i + 1].reset();
        --childList[i]->cntList;
        childList[i]->listState = "MOVING";
    }
    return true;
}
