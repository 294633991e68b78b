/*
 * Ties room names to the controllers that start them. Registration first hands the record its
 * duties, then gives the runtime one entry callback for each table row. Entering a room runs that
 * callback, which makes sure advertising exists and then creates the room's controller. A separate
 * lookup picks where the splash leads.
 */
#include "game_rooms.h"

#include "ads/advertising.h"
#include "business_day/sys_in_game.h"
#include "front_end/development_keys.h"
#include "front_end/room_names.h"
#include "front_end/splash_screen.h"
#include "front_end/sys_new_game.h"
#include "front_end/title/record_opening.h"
#include "front_end/title/sys_intro.h"
#include "menus/upgrade_rules.h"
#include "platform/runtime.h"
#include "progress/banners/alarm_stack.h"
#include "progress/quests/main_quest_checks.h"
#include "tutorials/tutorial_main.h"
#include "tutorials/tutorial_story.h"
#include "world_map/sys_main.h"
#include "world_map/weather.h"

namespace {

struct RoomEntry {
    const char* name;
    void (*enter)(platform::Runtime&);
};

// Gives each controller type a plain function of the same signature, so the table can hold a
// pointer to it.
template <class Controller>
void enterWith(platform::Runtime& rt) {
    rt.create<Controller>();
}

constexpr RoomEntry kRooms[] = {
    {kRoomSplash, enterWith<splashScreen>},       {kRoomIntro, enterWith<sysIntro>},
    {kRoomNewGame, enterWith<sysNewGame>},        {kRoomMain, enterWith<sysMain>},
    {kRoomInGame, enterWith<sysInGame>},          {kRoomTutorialStory, enterWith<tutorialStory>},
    {kRoomTutorialMain, enterWith<tutorialMain>},
};

}  // namespace

// Asks for the rooms in order of preference, so the intro wins whenever it is registered; with
// none of the three the splash names itself.
std::string firstRoomAfterSplash() {
    auto& rt = platform::Runtime::current();
    for (const char* room : {kRoomIntro, kRoomMain, kRoomInGame})
        if (rt.hasRoom(room)) return room;
    return kRoomSplash;
}

void registerGameRooms(platform::Runtime& rt) {
    // The record's duties, each from the subsystem whose rules it applies.
    registerAlarmStackDuty();
    registerMainQuestDuty();
    registerWeightLimitDuty();
    registerDevelopmentKeysDuty();
    registerWeatherDuty();
    registerRecordOpening();
    for (const RoomEntry& room : kRooms)
        rt.registerRoom(room.name, [enter = room.enter](platform::Runtime& r) {
            // The advertising controllers outlive every room; whichever room comes first makes
            // them.
            ensureAdvertising();
            enter(r);
        });
}
