#include "game_rooms.h"

#include "ads/advertising.h"
#include "business_day/sys_in_game.h"
#include "front_end/room_names.h"
#include "front_end/splash_screen.h"
#include "front_end/sys_new_game.h"
#include "front_end/title/sys_intro.h"
#include "platform/runtime.h"
#include "tutorials/tutorial_main.h"
#include "tutorials/tutorial_story.h"
#include "world_map/sys_main.h"

namespace {

struct RoomEntry {
    const char* name;
    void (*enter)(platform::Runtime&);
};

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

std::string firstRoomAfterSplash() {
    auto& rt = platform::Runtime::current();
    for (const char* room : {kRoomIntro, kRoomMain, kRoomInGame})
        if (rt.hasRoom(room)) return room;
    return kRoomSplash;
}

void registerGameRooms(platform::Runtime& rt) {
    for (const RoomEntry& room : kRooms)
        rt.registerRoom(room.name, [enter = room.enter](platform::Runtime& r) {
            // The advertising controllers outlive every room; whichever room comes first makes
            // them.
            ensureAdvertising();
            enter(r);
        });
}
