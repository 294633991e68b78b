#include "front_end/title/gui_intro_pop_up_exit.h"

#include "front_end/room_names.h"
#include "platform/runtime.h"
#include "state/data_manager.h"

guiIntroPopUpExit::guiIntroPopUpExit()
    : guiIntroPopUp({.panel = "sprIntroPopUpExit",
                     .buttons = "sprIntroPopUpExitBtn",
                     .buttonWidth = 39,
                     .question0 = "Exit00",
                     .question1 = "Exit01"}) {}

// Android apps do not end themselves: the game goes to the background with the last save back
// in memory, and comes back through the splash. Elsewhere the program simply ends.
void guiIntroPopUpExit::confirm() {
    audio().play("sfxTab");
    leaveGame();
}

void guiIntroPopUpExit::leaveGame() {
    if (device().platform() != platform::PlatformType::Android) {
        device().endProgram();
        return;
    }
    audio().stop("bgmIntro");
    device().sendToBackground();
    if (dataManager* data = findDataManager()) data->initializeDataManager();
    runtime().gotoRoom(kRoomSplash);
}
