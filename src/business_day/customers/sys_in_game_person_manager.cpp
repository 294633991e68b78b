/*
 * Sends people into the street at random intervals and decides what each will be: passer-by,
 * customer or quest person. Each step first checks whether spawning is allowed, then runs down a
 * counter, and at zero creates a person and draws a new gap. The queue fields and questLock are
 * kept here but also changed by the people themselves as they queue and leave.
 */
#include "business_day/customers/sys_in_game_person_manager.h"

#include "business_day/check_business_availiable.h"
#include "business_day/counter/gui_in_game_manager.h"
#include "business_day/customers/customer_rules.h"
#include "business_day/customers/obj_in_game_person.h"
#include "business_day/gui_in_game_list_manager.h"
#include "business_day/phone/sys_in_game_phone_manager.h"
#include "business_day/scene_pause.h"
#include "business_day/sys_in_game.h"
#include "business_day/sys_in_game_statistics_manager.h"
#include "platform/runtime.h"
#include "progress/quests/gui_in_game_pop_up_quest.h"
#include "state/data_manager.h"
#include "tutorials/first_day/tutorial_in_game_lessons.h"

namespace {

constexpr int kMinSpawnGap = 24;
constexpr int kMaxSpawnGap = 48;
constexpr int kClosingHour = 22;
// Quest persons appear once the story has reached the third main quest.
constexpr int kFirstQuestMainQuest = 2;
// The entry of subQuestNumber that must hold -1 before a new quest person may appear.
constexpr int kQuestSlot = 1;

}  // namespace

// Runs once, in the first step, and takes the handles from the parent scene if there is one, else
// from a search of the runtime. createPerson passes them on, so a person made before that gets
// empty ones.
void sysInGamePersonManager::fetchHandles() {
    auto& rt = runtime();
    const sysInGame* controller = parentsSystem.get();
    const guiInGameManager* gui = controller ? controller->childGUIManager.get() : nullptr;
    listManager = gui ? gui->childGUIListManager.get() : rt.find<guiInGameListManager>();
    phoneManager =
        controller ? controller->childPhoneManager.get() : rt.find<sysInGamePhoneManager>();
    popUpQuest = controller ? controller->childPopUpQuest.get() : rt.find<guiInGamePopUpQuest>();
    setInitialize = 1;
}

bool sysInGamePersonManager::maySpawn() const {
    auto& rt = runtime();
    if (rt.exists<tutorialInGameBegin>() || checkBusinessAvailiable() == 0) return false;
    if (isScenePaused(phoneManager.get(), popUpQuest.get())) return false;
    const sysInGame* controller = parentsSystem ? parentsSystem.get() : rt.find<sysInGame>();
    return !controller || controller->hour < kClosingHour;
}

// The countdown stands still while spawning is barred. A gap of 24 uses up 24 frames and spawns in
// the next, so people come 25 to 49 allowed frames apart.
void sysInGamePersonManager::step() {
    if (setInitialize == 0) fetchHandles();
    if (!maySpawn()) return;
    if (randomSpawnCount > 0) {
        --randomSpawnCount;
        return;
    }
    randomSpawnCount = random().range(kMinSpawnGap, kMaxSpawnGap);
    spawn();
}

objInGamePerson& sysInGamePersonManager::createPerson(int direction) {
    auto& rt = runtime();
    const double w = rt.roomWidth(), h = rt.roomHeight();
    // The entry points fit queueStop: direction 0 walks 36 pixels to place 0, direction 1 walks
    // 132. Shifting one by a fraction would break the exact comparison there.
    objInGamePerson& person = direction == 0 ? rt.createAt<objInGamePerson>(w / 2 - 90, h - 114, 0)
                                             : rt.createAt<objInGamePerson>(w / 2 + 90, h - 36, 1);
    person.parentsSystem = this;
    person.phoneManager = phoneManager;
    person.popUpQuest = popUpQuest;
    sysInGameStatisticsManager* stats = parentsSystem ? parentsSystem->childStatisticsManager.get()
                                                      : rt.find<sysInGameStatisticsManager>();
    if (stats) {
        ++stats->personExist;
        ++stats->personCount;
    }
    return person;
}

void sysInGamePersonManager::spawn() {
    auto& rng = random();
    const int gender = rng.range(0, 1);
    const int direction = rng.range(0, 1);
    // A chance of 100 or more makes everyone a customer.
    const bool customerPerson = rng.real(100) <= getCustomerChance();
    objInGamePerson& person = createPerson(direction);
    person.gender = gender;
    person.isCustomer = customerPerson ? 1 : 0;

    const dataManager* data = findDataManager();
    const bool questCandidate =
        customerPerson && data && data->mainQuestNumber >= kFirstQuestMainQuest;
    // The lock admits one quest person at a time; it opens again when that person leaves the
    // scene.
    if (questCandidate && data->subQuestNumber[kQuestSlot] == -1 && questLock == 0) {
        questLock = 1;
        // Replaces the current city, so both the figure and the quest number follow the person's
        // home.
        person.position = getUnlockedPersonQuest();
        person.hasQuest = 1;
        person.questVariable = rng.range(0, 1);
        if (guiInGamePopUpQuest* popUp = popUpQuest.get()) popUp->targetPerson = &person;
    }
}
