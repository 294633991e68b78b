#include "text/text_catalog.h"

#include <array>
#include <utility>

#include "text/achievement_texts.h"
#include "text/calendar_names.h"
#include "text/city_names.h"
#include "text/dialogue_quest.h"
#include "text/dialogue_store.h"
#include "text/dialogue_tutorial.h"
#include "text/food_names.h"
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

constexpr std::array<std::string_view, 10> kSystemMessageKeys = {
    "SAVED",  "SAVEFAILED", "DELETEFAILED", "SAVEREPAIRED", "Exit00",
    "Exit01", "Exit10",     "Exit11",       "Delete0",      "Delete1"};

}  // namespace

std::vector<DialogueEntry> getAllDialogueLines(std::string_view playerName) {
    std::vector<DialogueEntry> lines;
    for (const int language : kLanguages) {
        for (int city = 0; city < kCityCount; ++city) {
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

std::vector<std::string> getAllTableStrings() {
    std::vector<std::string> texts;
    auto add = [&texts](std::string_view text) { texts.emplace_back(text); };
    for (int weekday = 1; weekday <= 7; ++weekday) {
        add(getDayString(weekday));
        add(getDayStringFullLarge(weekday));
    }
    for (int month = 1; month <= 12; ++month) {
        add(getMonthString(month));
        add(getMonthStringFullLarge(month));
    }
    for (int key = -1; key < kCityCount; ++key) {
        add(getResourceName(key));
        add(getResourceNameKorean(key));
        add(getDestinationName(key));
        add(getDestinationNameLarge(key));
        add(getNameStringNPC(key, ""));
    }
    add(getNameStringNPC(kSpeakerMentor, ""));
    for (const auto key : kSystemMessageKeys) {
        add(getSystemMessage(key));
        add(getSystemMessageKorean(key));
    }
    for (const int language : kLanguages) {
        for (int quest = 0; quest < kMainQuestCount; ++quest) {
            add(getPopUpStringQuest(language, 0, quest, 0));
        }
        for (int quest = 0; quest < kSubQuestCount; ++quest) {
            add(getPopUpStringQuest(language, 1, quest, 0));
        }
    }
    for (int achievement = -1; achievement < 10; ++achievement) {
        for (int level = 0; level <= 3; ++level) add(getAchievementString(achievement, level));
    }
    for (int code = -1; code < 3; ++code) add(getAlarmWarningString(code));
    for (auto& entry : getAllDialogueLines("")) texts.push_back(std::move(entry.text));
    return texts;
}
