/*
 * Leads a person through the street and the queue as a state machine. A customer goes from DEFAULT
 * through ORDERING to WAITING, hops forward with MOVING when the place ahead is empty, and returns
 * through FINISHING to DEFAULT as a passer-by. The queue is shared with the spawner: customer[]
 * names who holds each place, and curCustomerQueue counts the customers and gives the next place
 * to take. leaveQueuePlace changes the first and finishOrder the second, so a departure needs
 * both. The balloon can hold a person still through inInterruption.
 */
#include "business_day/customers/obj_in_game_person.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "business_day/customers/customer_rules.h"
#include "business_day/customers/obj_in_game_balloon.h"
#include "business_day/customers/sys_in_game_person_manager.h"
#include "business_day/depths.h"
#include "business_day/gui_in_game_list.h"
#include "business_day/gui_in_game_list_manager.h"
#include "business_day/sale_rules.h"
#include "business_day/scene_pause.h"
#include "business_day/sys_in_game.h"
#include "business_day/sys_in_game_statistics_manager.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "progress/quests/gui_in_game_pop_up_quest.h"
#include "state/data_manager.h"

namespace {

// How each state shows the figure: which way it faces (-1 its own direction), mirrored, and
// whether the walking frames play.
struct FigurePose {
    // Compared with customerState as text, so the spelling must agree with the names used in
    // step().
    std::string_view state;
    int direction;
    bool mirrored;
    bool walking;
};

constexpr std::array<FigurePose, 5> kPoses{{
    {"DEFAULT", -1, false, true},
    {"ORDERING", 1, true, true},
    {"WAITING", 1, true, false},
    {"MOVING", 1, false, true},
    {"FINISHING", 0, true, true},
}};

constexpr double kWalkAnimationSpeed = 0.2;
// The walk up to the counter, and back, in frames by direction.
constexpr std::array<int, 2> kCounterWalk{24, 12};
// At one pixel per frame this covers exactly the 12 pixels between two places in queueStop.
constexpr int kMoveForwardFrames = 12;
// Must not exceed the size of the spawner's customer array.
constexpr int kQueuePlaces = 5;
constexpr int kMaxCards = 5;
// The quest offer opens once the quest balloon has played this far.
constexpr double kQuestOfferDelay = 12;
// Figures narrower than this would leave the room the moment they enter it at the left.
constexpr double kFallbackFigureWidth = 16;

// Prefers the statistics of the spawner's own scene and falls back to a search of the runtime;
// callers must still expect null.
sysInGameStatisticsManager* statistics(const sysInGamePersonManager* spawner) {
    if (spawner)
        if (const sysInGame* controller = spawner->parentsSystem.get())
            if (auto* stats = controller->childStatisticsManager.get()) return stats;
    return platform::Runtime::current().find<sysInGameStatisticsManager>();
}

// The x at which a walker of this direction stops for queue place i.
double queueStop(int direction, int place, double roomWidth) {
    // The offsets make both directions meet at the counter: for place 0, -54 plus 24 steps and -42
    // plus 12 steps both end at roomWidth / 2 - 30.
    return roomWidth / 2 + (direction == 0 ? -54 : -42) + 12 * place;
}

}  // namespace

objInGamePerson::objInGamePerson(int direction)
    : direct(direction), orderingTime(kCounterWalk[direction == 0 ? 0 : 1]) {
    if (const dataManager* data = findDataManager()) position = data->position;
    if (auto* spawner = runtime().find<sysInGamePersonManager>()) {
        parentsSystem = spawner;
        phoneManager = spawner->phoneManager;
        popUpQuest = spawner->popUpQuest;
    }
    depth = depth::kPersonBase - static_cast<int>(std::lround(y));
    chooseFigure();
}

// A person without a balloon is never held.
bool objInGamePerson::interrupted() const {
    const objInGameBalloon* balloon = childBalloon.get();
    return balloon && balloon->inInterruption == 1;
}

void objInGamePerson::step() {
    depth = depth::kPersonBase - static_cast<int>(std::lround(y));
    if (isScenePaused(phoneManager.get(), popUpQuest.get())) return;
    if (!interrupted()) imageIndex += kWalkAnimationSpeed;

    using Rule = void (objInGamePerson::*)();
    constexpr std::array<std::pair<std::string_view, Rule>, 5> kStates{{
        {"DEFAULT", &objInGamePerson::stepDefault},
        {"ORDERING", &objInGamePerson::stepOrdering},
        {"WAITING", &objInGamePerson::stepWaiting},
        {"MOVING", &objInGamePerson::stepMoving},
        {"FINISHING", &objInGamePerson::stepFinishing},
    }};
    // One rule runs per frame. Without the break, a person whom stepDefault puts into ORDERING
    // would run stepOrdering in the same frame.
    for (const auto& [name, rule] : kStates) {
        if (customerState == name) {
            (this->*rule)();
            break;
        }
    }
    if (!destroyed()) chooseFigure();
}

void objInGamePerson::stepDefault() {
    const bool right = direct == 0;
    x += right ? 1 : -1;
    y += right ? 0.5 : -0.5;
    // The margin of one figure width lets the figure walk fully out of view before it is removed.
    const double width = figureWidth();
    if (x > runtime().roomWidth() + width || x < -width) {
        leaveScene();
        return;
    }
    if (isCustomer != 1) return;
    sysInGamePersonManager* spawner = parentsSystem.get();
    const dataManager* data = findDataManager();
    if (!spawner || !data) return;
    // The count doubles as the index of the next place. Counter level 0 opens one place, level 4
    // all five.
    const int place = spawner->curCustomerQueue;
    const int places = 1 + data->upgradeState[kUpgradeCounter];
    if (place < 0 || place >= places || place >= kQueuePlaces) return;
    // Exact comparison works because people enter at roomWidth / 2 plus or minus 90 and move by
    // whole pixels. Someone already past the stop when the place opens simply walks on.
    if (x == queueStop(direct, place, runtime().roomWidth())) takeQueuePlace(place);
}

void objInGamePerson::takeQueuePlace(int place) {
    sysInGamePersonManager& spawner = *parentsSystem;
    customerState = "ORDERING";
    cntCustomer = place;
    spawner.customer[place] = this;
    ++spawner.curCustomerQueue;
    // The 1 holds the person until the Find picture has played out; only then does stepOrdering
    // begin to walk.
    showBalloon(BalloonPicture::Find, 1);
    if (hasQuest == 1)
        if (guiInGamePopUpQuest* popUp = popUpQuest.get()) popUp->targetPerson = this;
    audio().play("sfxCustomerFind");
}

// Walks diagonally up to the counter, 24 steps for direction 0 and 12 for direction 1, and orders
// on the last one.
void objInGamePerson::stepOrdering() {
    if (interrupted()) return;
    x += 1;
    y -= 0.5;
    if (--orderingTime <= 0) placeOrder();
}

void objInGamePerson::placeOrder() {
    audio().play("sfxOrdering");
    if (hasQuest != 1) {
        const sysInGamePersonManager* spawner = parentsSystem.get();
        guiInGameListManager* list = spawner ? spawner->listManager.get() : nullptr;
        // With the card list full the customer still waits, but without a card; giveUp covers that
        // case.
        if (list && list->cntList < kMaxCards) list->createOrderCard(*this);
    }
    showBalloon(hasQuest == 1 ? BalloonPicture::Quest : BalloonPicture::Green,
                childBalloon ? childBalloon->inInterruption : 0);
    if (sysInGameStatisticsManager* stats = statistics(parentsSystem.get()))
        ++stats->receivedOrderCount;
    customerState = "WAITING";
}

// Quest people return early: they neither lose patience nor move up, and their offer is enabled
// again in each frame while the Quest picture is past its delay.
void objInGamePerson::stepWaiting() {
    ++waitingTime;
    if (hasQuest == 1) {
        const objInGameBalloon* balloon = childBalloon.get();
        guiInGamePopUpQuest* popUp = popUpQuest.get();
        if (popUp && balloon && balloon->picture() == BalloonPicture::Quest &&
            balloon->animIndex > kQuestOfferDelay) {
            popUp->questType = 1;
            // Two quests per city, nine numbers apart: city 4 with questVariable 1 gives 13.
            popUp->questNumber = position + 9 * questVariable;
            popUp->enabled = 1;
        }
        return;
    }
    sysInGamePersonManager* spawner = parentsSystem.get();
    if (spawner && cntCustomer > 0 && cntCustomer < kQueuePlaces &&
        !spawner->customer[cntCustomer - 1]) {
        // The new place is claimed first, then the old one is freed. cntCustomer must change last,
        // because leaveQueuePlace uses it to find the old place.
        spawner->customer[cntCustomer - 1] = this;
        leaveQueuePlace();
        --cntCustomer;
        customerState = "MOVING";
        // MOVING counts its steps in the same field, so it has to start from zero.
        orderingTime = 0;
    }
    // Each threshold is met exactly once, since the wait grows by one in every waiting frame.
    struct Displeasure {
        int level;
        BalloonPicture picture;
    };
    constexpr std::array<Displeasure, 2> kDispleasure{{
        {1, BalloonPicture::Yellow},
        {2, BalloonPicture::Red},
    }};
    for (const Displeasure& d : kDispleasure) {
        if (waitingTime == getWaitingTime(d.level)) {
            showBalloon(d.picture, childBalloon ? childBalloon->inInterruption : 0);
            audio().play("sfxDisappointed");
        }
    }
    // This also runs in a frame that has just begun a move; giveUp then replaces MOVING and frees
    // the place just claimed.
    if (waitingTime == getWaitingTime(3)) giveUp();
}

// The Annoying picture does not hold the person, so the walk back starts without delay. The place
// is vacated here; the order itself ends through the card if the list accepts the cancellation,
// otherwise through finishOrder.
void objInGamePerson::giveUp() {
    showBalloon(BalloonPicture::Annoying, 0);
    audio().play("sfxDisappointed");
    customerState = "FINISHING";
    leaveQueuePlace();
    const sysInGamePersonManager* spawner = parentsSystem.get();
    guiInGameListManager* list = spawner ? spawner->listManager.get() : nullptr;
    const guiInGameList* card = targetList.get();
    // The card's place may have changed since the order; cancel it where it stands now.
    if (!(list && card && list->requestCancel(card->cntList))) finishOrder();
    loseReputationForLostCustomer();
}

void objInGamePerson::stepMoving() {
    x -= 1;
    y -= 0.5;
    if (++orderingTime >= kMoveForwardFrames) {
        customerState = "WAITING";
        orderingTime = 0;
    }
}

// Reverses the approach step for step, back to the person's lane. Clearing isCustomer keeps it
// from queueing again at a stop further along.
void objInGamePerson::stepFinishing() {
    if (interrupted()) return;
    x -= 1;
    y += 0.5;
    if (++orderingTime >= kCounterWalk[direct == 0 ? 0 : 1]) {
        customerState = "DEFAULT";
        isCustomer = 0;
    }
}

// The reset lets stepFinishing count up from zero. customer[] is left untouched, so the place
// needs leaveQueuePlace as well.
void objInGamePerson::finishOrder() {
    customerState = "FINISHING";
    orderingTime = 0;
    if (sysInGamePersonManager* spawner = parentsSystem.get()) --spawner->curCustomerQueue;
}

void objInGamePerson::leaveQueuePlace() {
    sysInGamePersonManager* spawner = parentsSystem.get();
    if (!spawner || cntCustomer < 0 || cntCustomer >= kQueuePlaces) return;
    // The person behind may already have claimed the place; the comparison keeps a late call from
    // evicting them.
    if (spawner->customer[cntCustomer].get() == this) spawner->customer[cntCustomer].reset();
}

// Undoes what the spawner set up: the quest lock opens for the next quest person and personExist
// drops by one. personCount stays, as it counts everyone who came.
void objInGamePerson::leaveScene() {
    sysInGamePersonManager* spawner = parentsSystem.get();
    if (hasQuest == 1 && spawner) spawner->questLock = 0;
    if (objInGameBalloon* balloon = childBalloon.get()) balloon->destroy();
    if (sysInGameStatisticsManager* stats = statistics(spawner)) --stats->personExist;
    destroy();
}

objInGameBalloon& objInGamePerson::showBalloon(BalloonPicture picture, int interruption) {
    objInGameBalloon* balloon = childBalloon.get();
    if (!balloon) {
        balloon =
            &runtime().createAt<objInGameBalloon>(x, y - objInGameBalloon::kHeightAbovePerson);
        // The owner must be set before setPicture, which asks it whether a quest person's rule
        // applies.
        balloon->parentsPerson = this;
        childBalloon = balloon;
    }
    balloon->setPicture(picture);
    balloon->inInterruption = interruption;
    return *balloon;
}

// Quest and ordinary people use different index layouts. In city 3, facing 0, a quest person
// passes 6 and an ordinary one of gender 1 passes 14; both end as figure 14.
void objInGamePerson::chooseFigure() {
    const FigurePose* pose = &kPoses[0];
    for (const FigurePose& p : kPoses)
        if (customerState == p.state) pose = &p;
    const int facing = pose->direction < 0 ? direct : pose->direction;
    const int city = std::clamp(position, 0, kCityCount - 1);
    const int index = hasQuest == 1 ? city * 2 + facing : city * 4 + gender * 2 + facing;
    const int figure = getSpriteIndexInGamePerson(hasQuest, index);
    // The sprite is looked up only when the figure changes, although this runs in every step and
    // draw.
    if (figure != figure_) {
        figure_ = figure;
        sprite = gfx().sprite("sprInGamePerson" + std::to_string(figure));
    }
    mirrored_ = pose->mirrored;
    walking_ = pose->walking;
}

double objInGamePerson::figureWidth() const {
    const double width = gfx().spriteWidth(sprite);
    return width > 0 ? width : kFallbackFigureWidth;
}

void objInGamePerson::draw() {
    // The spawner may have made it a quest person after creating it.
    chooseFigure();
    const int frame = walking_ ? static_cast<int>(std::floor(imageIndex)) : 0;
    gfx().drawSprite(sprite, frame, std::lround(x), std::lround(y),
                     {.xscale = mirrored_ ? -1.0 : 1.0});
}

void loseReputationForLostCustomer() {
    getReputationIncreasement(0, -1);
}
