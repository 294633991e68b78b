/*
 * Builds the business day's objects and drives its clock and its end. The constructor creates the
 * managers first, wires them together and then adds the scenery. From then on step advances the
 * time, unless a lesson, the phone or the quest offer holds it, and decides when the day is over.
 * Both ways of closing lead to openReport, which marks the phone manager as finished and thereby
 * stops the clock.
 */
#include "business_day/sys_in_game.h"

#include "business_day/autoplay_player.h"
#include "business_day/check_sale_still_possible.h"
#include "business_day/counter/gui_in_game_box_manager.h"
#include "business_day/counter/gui_in_game_manager.h"
#include "business_day/counter/gui_in_game_packing.h"
#include "business_day/counter/gui_in_game_sauce.h"
#include "business_day/counter/gui_in_game_trash_can.h"
#include "business_day/customers/sys_in_game_person_manager.h"
#include "business_day/phone/gui_in_game_phone.h"
#include "business_day/phone/sys_in_game_phone_manager.h"
#include "business_day/scene_wiring.h"
#include "business_day/scenery/bg_in_game_day_night.h"
#include "business_day/scenery/bg_in_game_weather.h"
#include "business_day/scenery/street_scenery.h"
#include "business_day/sys_in_game_statistics_manager.h"
#include "front_end/screen_setup.h"
#include "menus/volume_control.h"
#include "platform/runtime.h"
#include "progress/banners/notification_requests.h"
#include "progress/quests/gui_in_game_pop_up_quest.h"
#include "state/data_manager.h"
#include "tutorials/first_day/tutorial_in_game_lessons.h"

sysInGame::sysInGame() {
    // The places below are computed once from the room size read after this call, so a later
    // change of size would not move them.
    setScreenResolution();
    auto& rt = runtime();
    const double w = rt.roomWidth(), h = rt.roomHeight();

    childGUIManager = &rt.create<guiInGameManager>();
    childGUIManager->parentsSystem = this;
    childPopUpQuest = &rt.create<guiInGamePopUpQuest>();
    childPopUpQuest->parentsSystem = platform::Handle<platform::Instance>(this);
    childPersonManager = &rt.create<sysInGamePersonManager>();
    childPersonManager->parentsSystem = this;
    childPhoneManager = &rt.create<sysInGamePhoneManager>();
    childPhoneManager->parentsSystem = this;
    childStatisticsManager = &rt.create<sysInGameStatisticsManager>();
    childStatisticsManager->parentsSystem = this;

    // Needs the GUI manager, the quest offer and the phone manager from above. The weather is
    // created only afterwards and so gets its two handles by hand.
    wireBusinessScene(*this);

    childBgFence = &rt.createAt<bgInGameFence>(w / 2, h);
    childBgScene = &rt.createAt<bgInGameScene>(w / 2, h);
    childBgPlayer = &rt.createAt<bgInGamePlayer>(w / 2, h);
    childBgDayNight = &rt.createAt<bgInGameDayNight>(0, 0);
    childBgWeather = &rt.createAt<bgInGameWeather>(0, 0);
    childBgWeather->phoneManager = childPhoneManager;
    childBgWeather->popUpQuest = childPopUpQuest;
    childBgLanternLeft = &rt.createAt<bgInGameLanternLeft>(w / 2, h - 78);
    childBgLanternRight = &rt.createAt<bgInGameLanternRight>(w / 2, h - 78);
    childBgFence->parentsSystem = this;
    childBgScene->parentsSystem = this;
    childBgPlayer->parentsSystem = this;
    childBgDayNight->parentsSystem = this;
    childBgWeather->parentsSystem = this;
    childBgLanternLeft->parentsSystem = this;
    childBgLanternRight->parentsSystem = this;

    targetSkewer.reset();
    hour = 8;
    minute = 10;
    steps = 0;
    // Ten minutes on the clock take 45 unpaused steps, so the 83 tens from 08:10 to 22:00 take
    // 3735.
    stepLimits = 45;

    changeBackgroundMusicVolume();
    changeSoundEffectVolume();
    audio().loop("bgmInGame");

    if (autoplayRequested()) rt.create<autoplayPlayer>();
}

void sysInGame::onKeyPressed(platform::Key key) {
    if (key != platform::Key::Space) return;
    const dataManager* data = findDataManager();
    // Only remembered here; step acts on it, so the clock changes at one point in the frame.
    if (data && data->devKeysEnabled) spacePressed_ = true;
}

void sysInGame::openReport() {
    sysInGamePhoneManager* phone = childPhoneManager.get();
    if (!phone) return;
    // step can call this on several frames before the phone is up; the sound plays only on the
    // first, while isFinished is still 0.
    if (phone->isFinished == 0) audio().play("sfxTab");
    phone->isFinished = 1;
    if (guiInGamePhone* icon = phone->childPhone.get()) icon->inAnimation = 1;
    phone->menuState = 2;
}

void sysInGame::step() {
    // Taken and cleared before the pause check, so a press made during a pause is dropped instead
    // of taking effect later.
    const bool space = spacePressed_;
    spacePressed_ = false;
    auto& rt = runtime();
    sysInGamePhoneManager* phone = childPhoneManager.get();
    const guiInGamePopUpQuest* popUp = childPopUpQuest.get();
    if (rt.exists<tutorialInGameBegin>() || (phone && phone->enabled == 1) ||
        (popUp && popUp->enabled == 1))
        return;

    const sysInGameStatisticsManager* stats = childStatisticsManager.get();
    // Steps stop counting at 22, which holds the clock at 22:00 while the last customers are
    // served.
    if (hour < 22) {
        ++steps;
    } else if (!stats || stats->personExist <= 0) {
        // While the closing lesson exists it is woken instead, and the report does not open from
        // this branch.
        if (tutorialInGameEnd* lesson = rt.find<tutorialInGameEnd>()) {
            lesson->wake();
        } else {
            openReport();
        }
    }

    // Once the report has been opened, neither the clock nor the sold-out check runs again, so the
    // alarm below is raised just once.
    if (phone && phone->isFinished == 0) {
        if (steps >= stepLimits) {
            steps = 0;
            minute += 10;
            // Minutes move in tens, so they go from 50 to 0 with the next hour.
            if (minute >= 60) {
                minute = 0;
                ++hour;
            }
        }
        // The day's last food is sold too: the day closes only once no further skewer can be
        // finished and none is still on its way to a customer.
        if (checkSaleStillPossible() == 0) {
            if (tutorialInGameEnd* lesson = rt.find<tutorialInGameEnd>()) lesson->wake();
            createWarningtAlarm(1);
            // The report opens at once, even on the first day while the closing lesson runs.
            openReport();
        }
    }

    // Comes last, so the jump to 22:00 is first acted on in the next step, which still waits for
    // the street to empty.
    if (space) {
        hour = 22;
        minute = 0;
    }
}

sysInGame* findSysInGame() {
    // Checking hasCurrent first lets this be called when no runtime exists; the result is then
    // null, as it is when no controller is found.
    return platform::Runtime::hasCurrent() ? platform::Runtime::current().find<sysInGame>()
                                           : nullptr;
}
