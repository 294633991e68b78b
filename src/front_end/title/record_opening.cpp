/*
 * Opens the record from its files and reports unsaved settings, both through hooks in
 * recordDuties. The hooks point here only once registerRecordOpening has run, so it must come
 * before the record is first asked for.
 */
#include "front_end/title/record_opening.h"

#include <string>

#include "front_end/screen_setup.h"
#include "platform/runtime.h"
#include "state/data_manager.h"
#include "state/record_duties.h"
#include "state/save_files.h"
#include "text/system_messages.h"

void openRecord(dataManager& data) {
    loadDataManagerIni();
    // Read before the message below, which is worded in the record's language.
    loadSettingManagerIni(systemLanguage());
    // A damaged or hand-edited save still loads, with safe values; the player hears of it.
    if (savedValuesRepaired() > 0)
        data.runtime().device().messageBox(
            "Skewer Road", std::string(getSystemMessage(data.language, "SAVEREPAIRED")));
}

void tellSettingsNotSaved(dataManager& data) {
    data.runtime().device().messageBox(
        "Skewer Road", std::string(getSystemMessage(data.language, "SETTINGSFAILED")));
}

void registerRecordOpening() {
    recordDuties().openRecord = openRecord;
    recordDuties().tellSettingsNotSaved = tellSettingsNotSaved;
}
