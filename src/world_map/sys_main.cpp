/*
 * Builds the world map screen and decides which panel, if any, has the player's attention. A touch
 * press only marks a control, and the release acts on the marks and then clears them, so both
 * halves depend on the same flags. popUpState gates this path: while it is 1, presses are ignored
 * and releases open nothing. The back key and the window's close button bypass the flags and work
 * on the panels directly. Each step also refreshes the banner height used for hit testing and
 * watches for the end of the fade before changing rooms.
 */
#include "world_map/sys_main.h"

#include "ads/banner_height.h"
#include "ads/rewarded_video.h"
#include "front_end/room_names.h"
#include "front_end/screen_setup.h"
#include "menus/gui_main_pop_up_destination.h"
#include "menus/gui_main_pop_up_exit.h"
#include "menus/gui_main_pop_up_id_card.h"
#include "menus/gui_main_pop_up_inventory.h"
#include "menus/gui_main_pop_up_journal.h"
#include "menus/gui_main_pop_up_save.h"
#include "menus/gui_main_pop_up_setting.h"
#include "menus/gui_main_pop_up_store.h"
#include "menus/gui_main_pop_up_unlock.h"
#include "menus/gui_main_pop_up_upgrade_list.h"
#include "menus/volume_control.h"
#include "platform/runtime.h"
#include "progress/quests/gui_main_pop_up_quest.h"
#include "progress/quests/gui_main_pop_up_reward.h"
#include "progress/quests/quest_targets.h"
#include "state/data_manager.h"
#include "state/save_files.h"
#include "world_map/city_main.h"
#include "world_map/gui_main.h"
#include "world_map/main_controls.h"
#include "world_map/map_geometry.h"
#include "world_map/player_main.h"

namespace {

// The press flag that each control of the bottom bar and the quest column sets.
struct PressFlag {
    MainControl control;
    int& (*flag)(sysMain&);
};

// Each entry returns a reference to its flag, so the same table serves to set flags on a press and
// to clear them all afterwards. A new control that acts on release needs an entry here as well as
// a branch in releaseControls.
constexpr std::array<PressFlag, 8> kPressFlags{{
    {MainControl::IDCard, [](sysMain& s) -> int& { return s.isPressedIDCard; }},
    {MainControl::Inventory, [](sysMain& s) -> int& { return s.isPressedInventory; }},
    {MainControl::Save, [](sysMain& s) -> int& { return s.isPressedSave; }},
    {MainControl::Journal, [](sysMain& s) -> int& { return s.isPressedJournal; }},
    {MainControl::Setting, [](sysMain& s) -> int& { return s.isPressedSetting; }},
    {MainControl::QuestMain, [](sysMain& s) -> int& { return s.isPressedQuestMain; }},
    {MainControl::QuestSub0, [](sysMain& s) -> int& { return s.isPressedQuestSub[0]; }},
    {MainControl::QuestSub1, [](sysMain& s) -> int& { return s.isPressedQuestSub[1]; }},
}};

// A quest icon takes a press only while its slot holds a quest.
bool questIconLive(MainControl control, const dataManager& data) {
    // A negative quest number marks an empty slot. The bottom bar's controls fall to the default
    // and are live at any time.
    switch (control) {
        case MainControl::QuestMain:
            return data.mainQuestNumber >= 0;
        case MainControl::QuestSub0:
            return data.subQuestNumber[0] >= 0;
        case MainControl::QuestSub1:
            return data.subQuestNumber[1] >= 0;
        default:
            return true;
    }
}

// The panels that the back key closes one at a time before any first-level panel, in order.
using PanelOf = guiMainPopUp* (*)(const sysMain&);
constexpr std::array<PanelOf, 3> kBackKeyFirst{
    [](const sysMain& s) -> guiMainPopUp* { return s.childPopUpStore.get(); },
    [](const sysMain& s) -> guiMainPopUp* { return s.childPopUpUnlock.get(); },
    [](const sysMain& s) -> guiMainPopUp* { return s.childPopUpUpgradeList.get(); },
};

// The owner is assigned after construction, so a panel's constructor cannot rely on parentsSystem.
template <class Panel>
platform::Handle<Panel> makePanel(sysMain& system) {
    Panel& panel = system.runtime().create<Panel>();
    panel.parentsSystem = &system;
    return &panel;
}

}  // namespace

sysMain::sysMain() {
    setScreenResolution();
    auto& rt = runtime();
    const dataManager* data = findDataManager();
    // Without a data manager the truck starts at city 0.
    playerPosition = data ? data->position : 0;
    inGameState = 0;
    popUpState = 0;
    clearPressFlags();
    bannerHeight = getSmartBannerHeight();

    childGUI = &rt.create<guiMain>();
    childGUI->parentsSystem = this;
    childPopUpExit = makePanel<guiMainPopUpExit>(*this);
    childPopUpSave = makePanel<guiMainPopUpSave>(*this);
    childPopUpIDCard = makePanel<guiMainPopUpIDCard>(*this);
    childPopUpInventory = makePanel<guiMainPopUpInventory>(*this);
    childPopUpJournal = makePanel<guiMainPopUpJournal>(*this);
    childPopUpUpgradeList = makePanel<guiMainPopUpUpgradeList>(*this);
    childPopUpSetting = makePanel<guiMainPopUpSetting>(*this);
    childPopUpDestination = makePanel<guiMainPopUpDestination>(*this);
    childPopUpStore = makePanel<guiMainPopUpStore>(*this);
    childPopUpQuest = makePanel<guiMainPopUpQuest>(*this);
    childPopUpReward = makePanel<guiMainPopUpReward>(*this);
    childPopUpUnlock = makePanel<guiMainPopUpUnlock>(*this);

    // The centre is taken once, so the truck and all city markers are laid out around the same
    // point. The truck's startPoint must match the city it is placed on, because its route is
    // looked up from startPoint and not from its coordinates.
    const MapPoint centre = getMapCentre();
    const MapPoint start = cityPointAround(playerPosition, centre);
    playerMain& player = rt.createAt<playerMain>(start.x, start.y);
    player.parentsSystem = this;
    player.startPoint = playerPosition;
    childPlayer = &player;

    for (int city = 0; city < kCityCount; ++city) {
        const MapPoint at = cityPointAround(city, centre);
        cityMain& marker = rt.createAt<cityMain>(at.x, at.y);
        marker.cityNumber = city;
        marker.parentsSystem = this;
        arrayCity[city] = &marker;
    }

    changeBackgroundMusicVolume();
    changeSoundEffectVolume();
    audio().loop("bgmMain");
}

// The close request and the back key find open panels through this list, so a new panel must be
// added here or they will leave it open. Entries can be null, and callers test for that.
std::array<guiMainPopUp*, 12> sysMain::panels() const {
    return {childPopUpExit.get(),      childPopUpSave.get(),        childPopUpIDCard.get(),
            childPopUpInventory.get(), childPopUpJournal.get(),     childPopUpUpgradeList.get(),
            childPopUpSetting.get(),   childPopUpDestination.get(), childPopUpStore.get(),
            childPopUpQuest.get(),     childPopUpReward.get(),      childPopUpUnlock.get()};
}

bool sysMain::openPanel(guiMainPopUp* panel) {
    if (!panel) return false;
    // The refusal comes before any state changes, so a panel that is not built cannot leave
    // popUpState at 1 and block the map with nothing open.
    if (!panel->isBuilt()) {
        audio().play("sfxDisabled");
        return false;
    }
    panel->enabled = 1;
    // A second-level panel opens over another one, so it leaves popUpState as it finds it.
    if (!panel->isSecondLevel()) popUpState = 1;
    audio().play("sfxTab");
    return true;
}

void sysMain::step() {
    // The development key can resize the view under a running screen; the bar and the quest
    // icons' touch areas follow the strip, whose height comes from the view.
    bannerHeight = getSmartBannerHeight();
    const guiMain* gui = childGUI.get();
    // The fade value alone is not enough, since alphaBlackSwitch also starts at 100 on a new
    // screen; inGameState tells the fade-out from that. The pendingRoom test keeps the change from
    // being requested again while one is already waiting.
    if (inGameState == 1 && gui && gui->alphaBlackSwitch >= 100 && !runtime().pendingRoom()) {
        audio().stop("bgmMain");
        runtime().gotoRoom(kRoomInGame);
    }
}

void sysMain::onTouchPressed(double x, double y) {
    if (popUpState == 1) return;
    const dataManager* data = findDataManager();
    if (!data) return;
    // The layout is worked out afresh for each press from the banner height of the latest step, so
    // touch areas match the current room size.
    const MainLayout layout = getMainLayout(bannerHeight);
    for (const PressFlag& p : kPressFlags)
        if (platform::strictlyInside(getMainControlRect(p.control, layout), x, y) &&
            questIconLive(p.control, *data))
            p.flag(*this) = 1;
    // The video icon acts on the press itself.
    if (rewardedVideoServiceExists() &&
        platform::strictlyInside(getMainControlRect(MainControl::RewardedVideo, layout), x, y) &&
        data->mainQuestNumber >= 0 && checkGetRewarded() == 0)
        showRewardedVideo(kRewardedPlacement);
}

// Where the finger lifts does not matter; the press alone chose the control. The flags are cleared
// even when nothing is opened, so a press interrupted by a panel, for example through the back
// key, cannot fire on a later release.
void sysMain::onTouchReleased(double, double) {
    if (popUpState == 0) releaseControls();
    clearPressFlags();
}

void sysMain::releaseControls() {
    const dataManager* data = findDataManager();
    if (!data) return;
    if (isPressedIDCard) openPanel(childPopUpIDCard.get());
    if (isPressedInventory) openPanel(childPopUpInventory.get());
    if (isPressedSave) saveGame();
    if (isPressedJournal) openPanel(childPopUpJournal.get());
    if (isPressedSetting) openPanel(childPopUpSetting.get());
    if (isPressedQuestMain) openQuestPanel(kQuestMain, data->mainQuestNumber, 0);
    for (int slot = 0; slot < kSubQuestSlots; ++slot)
        if (isPressedQuestSub[slot]) openQuestPanel(kQuestSub, data->subQuestNumber[slot], slot);
}

// Without the save panel nothing is written. The forecast shifts stay in place even if writing
// fails, but the truck counts them, so saving again on the same journey does not shift the days
// twice.
void sysMain::saveGame() {
    guiMainPopUpSave* panel = childPopUpSave.get();
    if (!panel) return;
    // The position already names the destination of a journey under way, so the forecast is
    // saved as it will be there.
    if (playerMain* truck = childPlayer.get()) truck->settleForecast();
    // The file is written first; the panel then tells whether it worked.
    panel->saveSucceeded = saveDataManagerIni() ? 1 : 0;
    openPanel(panel);
}

// The quest is set before the panel opens, so it is already the right one when the panel becomes
// enabled. For a main quest subQuestType keeps its earlier value, so it has meaning only together
// with kQuestSub.
void sysMain::openQuestPanel(int questType, int questNumber, int slot) {
    guiMainPopUpQuest* panel = childPopUpQuest.get();
    if (!panel) return;
    panel->questType = questType;
    panel->questNumber = questNumber;
    if (questType == kQuestSub) panel->subQuestType = slot;
    openPanel(panel);
}

void sysMain::onKeyPressed(platform::Key key) {
    if (key == platform::Key::Back) backKey();
}

platform::CloseAnswer sysMain::onCloseRequested() {
    // The screen is already on its way to the business day, so the request is put off and no panel
    // opens during the fade.
    if (inGameState == 1) return platform::CloseAnswer::Later;
    guiMainPopUpExit* exit = childPopUpExit.get();
    if (!exit) return platform::CloseAnswer::NotMine;
    // The exit question is already showing, so this second request counts as the answer: the panel
    // is closed first, then the game is left.
    if (exit->enabled == 1) {
        exit->closePanel();
        exit->leaveGame();
        return platform::CloseAnswer::Asked;
    }
    // The question replaces whatever was open, as it would on a bare map.
    for (guiMainPopUp* panel : panels())
        if (panel && panel->enabled == 1) panel->closePanel();
    openPanel(exit);
    return platform::CloseAnswer::Asked;
}

// One press does one thing: it opens the exit question on a bare map, closes one panel from
// kBackKeyFirst, or closes the first-level panels. With the store open over the inventory, the
// first press closes the store and returns before the loop that would close the inventory.
void sysMain::backKey() {
    if (popUpState == 0) {
        // Opening the exit panel plays its own sound, or the refusal while it is not built.
        openPanel(childPopUpExit.get());
        return;
    }
    audio().play("sfxTab");
    for (PanelOf over : kBackKeyFirst) {
        guiMainPopUp* panel = over(*this);
        if (panel && panel->enabled == 1) {
            panel->closePanel();
            return;
        }
    }
    for (guiMainPopUp* panel : panels())
        if (panel && !panel->isSecondLevel()) panel->enabled = 0;
    // Reached only when no panel from kBackKeyFirst was open. Resetting this gives touches back to
    // the map; left at 1, it would keep every control dead.
    popUpState = 0;
}

void sysMain::clearPressFlags() {
    for (const PressFlag& p : kPressFlags) p.flag(*this) = 0;
}

// Asking hasCurrent first lets this be called when no runtime exists, with null as the answer.
sysMain* findSysMain() {
    return platform::Runtime::hasCurrent() ? platform::Runtime::current().find<sysMain>() : nullptr;
}
