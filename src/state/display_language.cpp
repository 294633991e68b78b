/*
 * Looks the record up on every call, so a changed language shows from the next call on.
 */
#include "state/display_language.h"

#include "state/data_manager.h"
#include "state/language_codes.h"

int displayLanguage() {
    const dataManager* data = findDataManager();
    return data ? data->language : kLanguageEnglish;
}
