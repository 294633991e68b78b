#include "business_day/counter/skewer_serving.h"

#include "business_day/counter/gui_in_game_grill.h"
#include "business_day/counter/gui_in_game_manager.h"
#include "business_day/counter/gui_in_game_packing.h"
#include "business_day/counter/obj_in_game_skewer.h"
#include "business_day/customers/obj_in_game_person.h"
#include "business_day/gui_in_game_list.h"
#include "business_day/gui_in_game_list_manager.h"
#include "business_day/sale_rules.h"
#include "business_day/sys_in_game.h"
#include "business_day/sys_in_game_statistics_manager.h"
#include "platform/audio.h"
#include "progress/achievement_checks.h"
#include "progress/quests/main_quest_checks.h"
#include "progress/quests/sub_quest_checks.h"
#include "state/data_manager.h"
#include "state/saturating.h"

namespace {

// Four foods and the sauce make five points of agreement.
constexpr int kFullMatch = 5;
// What a sale counts towards: the achievements for skewers sold and for famed cities, and the
// main quest that asks for sales.
constexpr int kAchievementSkewersSold = 2;
constexpr int kAchievementFamedCities = 3;
constexpr int kMainQuestSales = 3;

int agreement(const guiInGameList& card, const std::array<int, 4>& food, int sauce) {
    int points = card.sauce == sauce ? 1 : 0;
    for (int i = 0; i < 4; ++i)
        if (card.food[i] == food[i]) ++points;
    return points;
}

}  // namespace

int getMatchingOrder(const guiInGameListManager& list, const std::array<int, 4>& food, int sauce) {
    int match = -1;
    for (int place = 0; place < list.cntList && place < static_cast<int>(list.childList.size());
         ++place) {
        const guiInGameList* card = list.childList[place].get();
        // Later places hold newer orders, and the newest one wins.
        if (card && agreement(*card, food, sauce) == kFullMatch) match = place;
    }
    return match;
}

void serveSkewer(objInGameSkewer& skewer) {
    guiInGameManager* gui = skewer.parentsManager.get();
    guiInGameListManager* list = gui ? gui->childGUIListManager.get() : nullptr;
    guiInGamePacking* packing = gui ? gui->childGUIPacking.get() : nullptr;
    dataManager* data = findDataManager();
    if (!list || !packing || !data) return;
    const int place = getMatchingOrder(*list, skewer.food, skewer.sauce);
    // No order wants it, or the box is still packing the last sale: the skewer goes back to
    // its grill, and the player is told so, even when it would have matched.
    if (place < 0 || packing->animStatus != 0) {
        packing->refuseSkewer();
        return;
    }

    const guiInGameList* card = list->childList[place].get();
    const objInGamePerson* customer = card->targetCustomer.get();
    const double waited = customer ? customer->waitingTime : 0;
    const double gauge = skewer.gaugeCount;
    const std::array<int, 4> food = skewer.food;

    skewer.audio().play("sfxCashier");
    list->requestServed(place);
    if (guiInGameGrill* grill = gui->childGUIGrill[skewer.grillNumber()].get())
        grill->targetSkewer.reset();
    packing->startPacking(food, skewer.sauce);
    addSaturating(data->skewerSelled, 1);
    // The money and the day's profit get the same price.
    const int price = getSkewerPaid(food, gauge, waited);
    addCurrency(data->currency, price);
    getReputationIncreasement(gauge, waited);
    checkAchievementAccomplished(kAchievementSkewersSold);
    checkAchievementAccomplished(kAchievementFamedCities);
    checkMainQuestAccomplished(kMainQuestSales);
    checkSubQuestCleared(food);
    const sysInGame* controller = gui->parentsSystem.get();
    if (sysInGameStatisticsManager* stats =
            controller ? controller->childStatisticsManager.get() : nullptr) {
        ++stats->completedOrderCount;
        stats->successfulOrderCount += getInGameStatisticsOrder(gauge, waited);
        addSaturating(stats->dailyProfits, price);
    }
    skewer.destroy();
}
