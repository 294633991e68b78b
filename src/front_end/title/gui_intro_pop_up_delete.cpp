/*
 * Carries out a confirmed deletion: closes the question, removes the save file, resets the record
 * and turns the load panel to its empty layout. isEmpty is set last, so a failed removal returns
 * with the saved-game layout still in place.
 */
#include "front_end/title/gui_intro_pop_up_delete.h"

#include "front_end/title/sys_intro.h"
#include "platform/runtime.h"
#include "state/data_manager.h"
#include "state/save_files.h"
#include "text/system_messages.h"

guiIntroPopUpDelete::guiIntroPopUpDelete()
    : guiIntroPopUp({.panel = "sprLoadPopUpDelete",
                     .buttons = "sprLoadPopUpDeleteBtn",
                     .buttonWidth = 55,
                     .question0 = "Delete0",
                     .question1 = "Delete1"}) {}

void guiIntroPopUpDelete::confirm() {
    hide();
    sysIntro* system = parentsSystem.get();
    if (system) system->popUpState = 0;
    // Only a save that is really gone is forgotten; otherwise the panel and the record stay as
    // they were, and the player is told.
    if (storage().exists(kSaveFileName)) {
        storage().remove(kSaveFileName);
        // The file is looked up again, as the result of remove is not used.
        if (storage().exists(kSaveFileName)) {
            audio().play("sfxDisabled");
            const dataManager* data = findDataManager();
            device().messageBox("Skewer Road",
                                std::string(getSystemMessage(
                                    data ? data->language : kLanguageEnglish, "DELETEFAILED")));
            return;
        }
        if (dataManager* data = findDataManager()) data->initializeDataManager();
    }
    audio().play("sfxTab");
    // Also reached when no file existed; the record is then left alone and only the layout
    // changes.
    if (system) system->isEmpty = 1;
}
