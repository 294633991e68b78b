#include "state/display_language.h"

#include "state/data_manager.h"
#include "text/language.h"

int displayLanguage() {
    const dataManager* data = findDataManager();
    return data ? data->language : kLanguageEnglish;
}
