/*
 * Supplies the delete question's artwork and texts to the shared pop-up and carries out the
 * confirmed deletion. The parent is told first, whether or not a save file exists.
 */
#include "front_end/gui_intro_pop_up_delete.h"

#include "front_end/sys_intro.h"
#include "platform/runtime.h"
#include "state/data_manager.h"
#include "state/save_files.h"

guiIntroPopUpDelete::guiIntroPopUpDelete()
    : guiIntroPopUp({.panel = "sprLoadPopUpDelete",
                     .buttons = "sprLoadPopUpDeleteBtn",
                     .buttonWidth = 55,
                     .question0 = "Delete0",
                     .question1 = "Delete1"}) {}

void guiIntroPopUpDelete::confirm() {
    audio().play("sfxTab");
    hide();
    if (sysIntro* system = parentsSystem.get()) {
        system->isEmpty = 1;
        system->popUpState = 0;
    }
    // With no file to remove, the record in memory is not initialised again.
    if (!storage().exists(kSaveFileName)) return;
    storage().remove(kSaveFileName);
    if (dataManager* data = findDataManager()) data->initializeDataManager();
}
