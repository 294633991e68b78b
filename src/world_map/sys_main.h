#pragma once

#include <array>

#include "platform/instance.h"
#include "state/game_types.h"

class guiMain;
class guiMainPopUp;
class guiMainPopUpExit;
class guiMainPopUpSave;
class guiMainPopUpIDCard;
class guiMainPopUpInventory;
class guiMainPopUpJournal;
class guiMainPopUpUpgradeList;
class guiMainPopUpSetting;
class guiMainPopUpDestination;
class guiMainPopUpStore;
class guiMainPopUpQuest;
class guiMainPopUpReward;
class guiMainPopUpUnlock;
class playerMain;
class cityMain;

// The world map's controller. It builds the screen, owns the modal state that the map, the
// bottom bar and the panels consult, turns bottom-bar and quest-icon presses into panels,
// serves the back key, and moves to the business day once the screen has faded to black.
class sysMain : public platform::Instance {
  public:
    sysMain();
    void step() override;
    void onTouchPressed(double x, double y) override;
    void onTouchReleased(double x, double y) override;
    void onKeyPressed(platform::Key key) override;
    // The window's close button asks the exit question; asked again while it is open, it ends.
    platform::CloseAnswer onCloseRequested() override;

    // Opens a panel: a first-level one also takes the map's touches (popUpState 1). A panel
    // that is not built yet is refused with sfxDisabled and stays closed. True when it opened.
    bool openPanel(guiMainPopUp* panel);
    // The panels in the order they were created.
    std::array<guiMainPopUp*, 12> panels() const;

    int playerPosition = 0;
    int inGameState = 0;
    int popUpState = 0;
    int isPressedIDCard = 0;
    int isPressedInventory = 0;
    int isPressedJournal = 0;
    int isPressedSetting = 0;
    int isPressedSave = 0;
    int isPressedQuestMain = 0;
    std::array<int, kSubQuestSlots> isPressedQuestSub{};
    int bannerHeight = 0;

    platform::Handle<guiMain> childGUI;
    platform::Handle<guiMainPopUpExit> childPopUpExit;
    platform::Handle<guiMainPopUpSave> childPopUpSave;
    platform::Handle<guiMainPopUpIDCard> childPopUpIDCard;
    platform::Handle<guiMainPopUpInventory> childPopUpInventory;
    platform::Handle<guiMainPopUpJournal> childPopUpJournal;
    platform::Handle<guiMainPopUpUpgradeList> childPopUpUpgradeList;
    platform::Handle<guiMainPopUpSetting> childPopUpSetting;
    platform::Handle<guiMainPopUpDestination> childPopUpDestination;
    platform::Handle<guiMainPopUpStore> childPopUpStore;
    platform::Handle<guiMainPopUpQuest> childPopUpQuest;
    platform::Handle<guiMainPopUpReward> childPopUpReward;
    platform::Handle<guiMainPopUpUnlock> childPopUpUnlock;
    platform::Handle<playerMain> childPlayer;
    std::array<platform::Handle<cityMain>, kCityCount> arrayCity;

  private:
    void releaseControls();
    void backKey();
    void openQuestPanel(int questType, int questNumber, int slot);
    void saveGame();
    void clearPressFlags();
};

// The controller of the running main screen; null elsewhere.
sysMain* findSysMain();
