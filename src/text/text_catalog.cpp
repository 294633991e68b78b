/*
 * Collects dialogue lines and table texts into flat lists by calling the lookups with each key in
 * a range. getAllDialogueLines walks stores, main quests, sub quests and tutorials for both
 * languages; getAllTableStrings goes through the other tables and then takes its dialogue from
 * that list. The ranges and keys are written out in the loops and constants here, so they have to
 * grow along with the tables they walk.
 */
#include "text/text_catalog.h"

#include <array>
#include <utility>

#include "text/achievement_texts.h"
#include "text/calendar_names.h"
#include "text/city_names.h"
#include "text/dialogue/dialogue_quest.h"
#include "text/dialogue/dialogue_store.h"
#include "text/dialogue/dialogue_tutorial.h"
#include "text/food_names.h"
#include "text/interface_labels.h"
#include "text/language.h"
#include "text/quest_texts.h"
#include "text/speaker_names.h"
#include "text/system_messages.h"
#include "text/warning_texts.h"

namespace {

constexpr std::array<int, 2> kLanguages = {kLanguageEnglish, kLanguageKorean};
constexpr int kCityCount = 9;
constexpr int kMainQuestCount = 13;
constexpr int kSubQuestCount = 18;

// Lets the three tutorials share one loop: each row pairs a line count with the functions for a
// line's text and its speaker.
struct TutorialTable {
    std::string_view name;
    int lines;
    std::string (*text)(int language, int line, std::string_view playerName);
    int (*speaker)(int line);
};

constexpr std::array<TutorialTable, 3> kTutorialTables = {{
    {"TutorialStory", kDialogueTutorialStoryLines, getDialogueTutorialStory,
     getDialogueTutorialStorySpeaker},
    {"TutorialMain", kDialogueTutorialMainLines, getDialogueTutorialMain,
     getDialogueTutorialMainSpeaker},
    {"TutorialInGame", kDialogueTutorialInGameLines, getDialogueTutorialInGame,
     getDialogueTutorialInGameSpeaker},
}};

// A second copy of the keys in system_messages.cpp: a key left out here is missed by the glyph
// list without any error.
constexpr std::array<std::string_view, 12> kSystemMessageKeys = {
    "SAVED",  "SAVEFAILED", "DELETEFAILED", "SAVEREPAIRED", "SAVEDAMAGED", "SETTINGSFAILED",
    "Exit00", "Exit01",     "Exit10",       "Exit11",       "Delete0",     "Delete1"};

}  // namespace

std::vector<DialogueEntry> getAllDialogueLines(std::string_view playerName) {
    std::vector<DialogueEntry> lines;
    for (const int language : kLanguages) {
        for (int city = 0; city < kCityCount; ++city) {
            // The city number is both the key and the speaker, as market keepers 0 to 8 are
            // numbered by city.
            lines.push_back(
                {"Store", city, 0, city, language, getDialogueStore(language, city, playerName)});
        }
        for (int quest = 0; quest < kMainQuestCount; ++quest) {
            for (int line = 0; line < getDialogueQuestLineCount(0, quest); ++line) {
                lines.push_back({"QuestMain", quest, line, kSpeakerMentor, language,
                                 getDialogueQuest(language, 0, quest, line, playerName)});
            }
        }
        for (int quest = 0; quest < kSubQuestCount; ++quest) {
            lines.push_back({"QuestSub", quest, 0, quest % kCityCount, language,
                             getDialogueQuest(language, 1, quest, 0, playerName)});
        }
        for (const auto& table : kTutorialTables) {
            for (int line = 0; line < table.lines; ++line) {
                lines.push_back({table.name, -1, line, table.speaker(line), language,
                                 table.text(language, line, playerName)});
            }
        }
    }
    return lines;
}

std::vector<std::string> getAllTableStrings(int language) {
    std::vector<std::string> texts;
    auto add = [&texts](std::string_view text) { texts.emplace_back(text); };
    for (int weekday = 1; weekday <= 7; ++weekday) {
        add(getDayString(language, weekday));
        add(getDayStringFullLarge(language, weekday));
    }
    for (int month = 1; month <= 12; ++month) {
        add(getMonthString(language, month));
        // month % 7 + 1 keeps the weekday within 1 to 7: month 6 gives 7, month 7 gives 1, and the
        // twelve months cover all seven.
        add(getDateLine(language, 0, month, month % 7 + 1));
        add(getPhoneMonthLine(language, 3, month));
    }
    for (int key = -1; key < kCityCount; ++key) {
        add(getResourceName(language, key));
        add(getDestinationName(language, key));
        add(getDestinationNameLarge(language, key));
        add(getNameStringNPC(language, key, ""));
    }
    // The mentor is 10, beyond the loop above; 9 has no name, and the player's is typed.
    add(getNameStringNPC(language, kSpeakerMentor, ""));
    for (const auto key : kSystemMessageKeys) add(getSystemMessage(language, key));
    for (int quest = 0; quest < kMainQuestCount; ++quest)
        add(getPopUpStringQuest(language, 0, quest, 0));
    for (int quest = 0; quest < kSubQuestCount; ++quest)
        add(getPopUpStringQuest(language, 1, quest, 25));
    for (int achievement = -1; achievement < 10; ++achievement) {
        for (int level = 0; level <= 3; ++level)
            add(getAchievementString(language, achievement, level));
    }
    for (int code = -1; code < 3; ++code) add(getAlarmWarningString(language, code));
    for (const Label label : {Label::Arrival, Label::CostAtTop, Label::LevelAtTop, Label::SignIn})
        add(getLabel(language, label));
    // The range takes in 1, the one count with the singular English " day".
    for (int n = 0; n <= 4; ++n) {
        add(getDaysText(language, n));
        add(getLevelText(language, n));
    }
    // The list holds both languages, so the other half is built and dropped. With an empty name
    // passed in, the letters of a typed player name are not part of the result.
    for (auto& entry : getAllDialogueLines("")) {
        if (entry.language == language) texts.push_back(std::move(entry.text));
    }
    return texts;
}

std::vector<std::string> getAllTableStrings() {
    std::vector<std::string> texts;
    for (const int language : kLanguages) {
        for (auto& text : getAllTableStrings(language)) texts.push_back(std::move(text));
    }
    // The English-only forms kept for the callers that name a language themselves.
    for (int weekday = 1; weekday <= 7; ++weekday)
        texts.emplace_back(getDayStringFullLarge(weekday));
    for (int month = 1; month <= 12; ++month) texts.emplace_back(getMonthStringFullLarge(month));
    return texts;
}
