#include "business_day/autoplay_player.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "business_day/counter/gui_in_game_board.h"
#include "business_day/counter/gui_in_game_box.h"
#include "business_day/counter/gui_in_game_box_manager.h"
#include "business_day/counter/gui_in_game_grill.h"
#include "business_day/counter/gui_in_game_manager.h"
#include "business_day/counter/gui_in_game_packing.h"
#include "business_day/counter/gui_in_game_sauce.h"
#include "business_day/counter/gui_in_game_trash_can.h"
#include "business_day/counter/obj_in_game_skewer.h"
#include "business_day/first_day_lesson.h"
#include "business_day/gui_in_game_list.h"
#include "business_day/gui_in_game_list_manager.h"
#include "business_day/phone/sys_in_game_phone_manager.h"
#include "business_day/sys_in_game.h"
#include "platform/runtime.h"
#include "progress/quests/gui_in_game_pop_up_quest.h"
#include "state/data_manager.h"

namespace {

bool gAutoplayRequested = false;

using Foods = std::array<int, 4>;

// The best point of the gauge: above 10, at most 12.
constexpr double kBestFrom = 10;

struct Order {
    Foods food;
    int sauce;
};

std::vector<Order> readOrders(const guiInGameListManager& list) {
    std::vector<Order> orders;
    for (int place = 0; place < list.cntList && place < static_cast<int>(list.childList.size());
         ++place) {
        const guiInGameList* card = list.childList[place].get();
        if (!card) continue;
        // An order the truck could not fill completely can never be served.
        if (std::find(card->food.begin(), card->food.end(), -1) != card->food.end()) continue;
        orders.push_back({card->food, card->sauce});
    }
    return orders;
}

// Whether the rest of an order, from position `from` up, can still be taken from the boxes.
bool boxesCanFill(const dataManager& data, const Foods& food, int from) {
    std::array<int, kFoodKindCount> needed{};
    for (int i = from; i < 4; ++i) ++needed[food[i]];
    for (int kind = 0; kind < kFoodKindCount; ++kind)
        if (needed[kind] > 0 &&
            (data.cityEnabled[kind] != 1 || data.foodSupply[kind] < needed[kind]))
            return false;
    return true;
}

bool startsWith(const Foods& food, const objInGameSkewer& skewer) {
    for (int i = 0; i < skewer.foodCount(); ++i)
        if (skewer.food[i] != food[i]) return false;
    return true;
}

}  // namespace

void setAutoplayRequested(bool requested) {
    gAutoplayRequested = requested;
}

bool autoplayRequested() {
    return gAutoplayRequested;
}

autoplayPlayer::autoplayPlayer() = default;

autoplayPlayer::Point autoplayPlayer::centre(const platform::Instance& object) {
    const auto box = object.hitBox();
    if (!box) return {object.x, object.y};
    return {(box->left + box->right) / 2, (box->top + box->bottom) / 2};
}

// The middle of the stick, where a finger picks a skewer up.
autoplayPlayer::Point autoplayPlayer::grip(const objInGameSkewer& skewer) {
    return {skewer.x, skewer.y - 20};
}

void autoplayPlayer::tap(Point at) {
    queued_.push_back({{platform::TouchPhase::Down, at.x, at.y}});
    queued_.push_back({{platform::TouchPhase::Up, at.x, at.y}});
}

void autoplayPlayer::drag(Point from, Point to) {
    queued_.push_back({{platform::TouchPhase::Down, from.x, from.y}});
    const double distance = std::hypot(to.x - from.x, to.y - from.y);
    const int steps = std::max(1, static_cast<int>(std::ceil(distance / dragSpeed)));
    for (int k = 1; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        queued_.push_back({{platform::TouchPhase::Move, from.x + (to.x - from.x) * t,
                            from.y + (to.y - from.y) * t}});
    }
    // Let go one frame later, so the skewer has caught up with the finger.
    queued_.push_back({{platform::TouchPhase::Up, to.x, to.y}});
}

void autoplayPlayer::plan(guiInGameManager& gui) {
    const dataManager* data = findDataManager();
    guiInGameListManager* list = gui.childGUIListManager.get();
    guiInGamePacking* packing = gui.childGUIPacking.get();
    guiInGameTrashCan* trash = gui.childGUITrashCan.get();
    guiInGameBoard* board = gui.childGUIBoard.get();
    guiInGameBoxManager* rack = gui.childGUIBoxManager.get();
    if (!data || !list || !packing || !trash || !board || !rack) return;

    std::vector<Order> orders = readOrders(*list);
    std::vector<bool> claimed(orders.size(), false);
    // Each skewer keeps one order for itself: among those that fit it, one with the sauce it
    // already has if there is one, otherwise the oldest. Grilled skewers choose first.
    auto claim = [&](auto&& fits, int preferredSauce) -> std::optional<Order> {
        std::optional<std::size_t> chosen;
        for (std::size_t i = 0; i < orders.size(); ++i) {
            if (claimed[i] || !fits(orders[i])) continue;
            if (!chosen ||
                (orders[i].sauce == preferredSauce && orders[*chosen].sauce != preferredSauce))
                chosen = i;
        }
        if (!chosen) return std::nullopt;
        claimed[*chosen] = true;
        return orders[*chosen];
    };

    struct Grilled {
        objInGameSkewer* skewer;
        std::optional<Order> order;
    };
    std::vector<Grilled> grilled;
    for (const auto& grill : gui.childGUIGrill) {
        objInGameSkewer* skewer = grill ? grill->targetSkewer.get() : nullptr;
        if (!skewer) continue;
        grilled.push_back(
            {skewer, claim([&](const Order& o) { return o.food == skewer->food; }, skewer->sauce)});
    }

    // 1. The most cooked skewer that is ready goes to the packing box.
    objInGameSkewer* best = nullptr;
    for (const Grilled& g : grilled)
        if (g.order && g.skewer->sauce == g.order->sauce && g.skewer->gaugeCount > kBestFrom &&
            (!best || g.skewer->gaugeCount > best->gaugeCount))
            best = g.skewer;
    if (best && packing->animStatus == 0) {
        drag(grip(*best), centre(*packing));
        return;
    }
    // 2. A skewer no order wants any more is thrown away.
    for (const Grilled& g : grilled) {
        if (g.order) continue;
        drag(grip(*g.skewer), centre(*trash));
        return;
    }
    // 3. Sauce: the bottle, then the skewer.
    for (const Grilled& g : grilled) {
        if (g.skewer->sauce == g.order->sauce) continue;
        if (const guiInGameSauce* bottle = gui.childGUISauce[g.order->sauce].get()) {
            tap(centre(*bottle));
            tap(grip(*g.skewer));
            return;
        }
    }
    // 4. The stick on the board: thread the next food, or put it on a free grill.
    auto box = [&](int kind) { return rack->foodBox[kind].get(); };
    if (objInGameSkewer* stick = board->targetSkewer.get()) {
        const int threaded = stick->foodCount();
        const std::optional<Order> order = claim(
            [&](const Order& o) {
                return startsWith(o.food, *stick) && boxesCanFill(*data, o.food, threaded);
            },
            -1);
        if (!order) {
            drag(grip(*stick), centre(*trash));
            return;
        }
        if (threaded < 4) {
            if (const guiInGameBox* next = box(order->food[threaded])) tap(centre(*next));
            return;
        }
        for (const auto& grill : gui.childGUIGrill) {
            if (!grill || !grill->unlocked() || grill->targetSkewer) continue;
            drag(grip(*stick), centre(*grill));
            return;
        }
        return;
    }
    // 5. A new stick for the oldest order nobody is making yet, if a grill can ever take it.
    const bool anyGrill = std::any_of(gui.childGUIGrill.begin(), gui.childGUIGrill.end(),
                                      [](const auto& g) { return g && g->unlocked(); });
    if (!anyGrill) return;
    const std::optional<Order> order =
        claim([&](const Order& o) { return boxesCanFill(*data, o.food, 0); }, -1);
    if (order)
        if (const guiInGameBox* first = box(order->food[0])) tap(centre(*first));
}

// A quest offer is read for a moment and accepted with its long button, which lies along the
// bottom of the offer's panel, 72 units above the bottom of the room.
void autoplayPlayer::answerQuestOffer() {
    constexpr int kReadingFrames = 30;
    for (int i = 0; i < kReadingFrames; ++i) queued_.push_back({});
    tap({4 + 40, runtime().roomHeight() - 72 - 8});
}

platform::FrameInput autoplayPlayer::nextInput() {
    platform::FrameInput input;
    if (queued_.empty()) {
        const sysInGame* controller = findSysInGame();
        guiInGameManager* gui = controller ? controller->childGUIManager.get() : nullptr;
        if (!gui || firstDayLessonRunning()) return input;
        const sysInGamePhoneManager* phone = controller->childPhoneManager.get();
        if (phone && (phone->enabled == 1 || phone->isFinished == 1)) return input;
        const guiInGamePopUpQuest* popUp = controller->childPopUpQuest.get();
        if (popUp && popUp->enabled == 1) {
            answerQuestOffer();
        } else {
            plan(*gui);
        }
        if (queued_.empty()) return input;
        for (int i = 0; i < thinkFrames; ++i) queued_.push_back({});
    }
    input.touches = std::move(queued_.front());
    queued_.pop_front();
    return input;
}

void autoplayPlayer::appendInput(platform::FrameInput& input) {
    platform::FrameInput mine = nextInput();
    input.touches.insert(input.touches.end(), mine.touches.begin(), mine.touches.end());
}
