/*
 * Pins down the game's text tables and dialogues: exact wording for chosen keys, what comes back
 * just outside a table's range, and agreement between the lookups for English and Korean. The
 * table tests walk lists of cases and often compare several lookups per row. The dialogue tests
 * add rules for the collected lines as a whole: their form, the names filled into them, and
 * whether they fit the text box by the width and wrapping estimates defined here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "text/achievement_texts.h"
#include "text/calendar_names.h"
#include "text/city_names.h"
#include "text/dialogue/dialogue_quest.h"
#include "text/dialogue/dialogue_store.h"
#include "text/dialogue/dialogue_tutorial.h"
#include "text/dialogue/dialogue_typing.h"
#include "text/food_names.h"
#include "text/korean_particles.h"
#include "text/language.h"
#include "text/quest_texts.h"
#include "text/speaker_names.h"
#include "text/system_messages.h"
#include "text/text_catalog.h"
#include "text/text_markers.h"
#include "text/warning_texts.h"

namespace {

// True as soon as one whole Hangul syllable turns up. The range is the Unicode block from 가 to 힣,
// so single jamo letters do not count.
bool hasHangul(std::string_view text) {
    for (int i = 0; i < countCharacters(text); ++i) {
        const char32_t c = characterAt(text, i);
        if (c >= 0xAC00 && c <= 0xD7A3) return true;
    }
    return false;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Days and months count from 1, with Sunday as day 1. The keys just outside, 0 and 8 for days, 0
// and 13 for months, give empty strings.
TEST(TextTables, CalendarNames) {
    struct Case {
        int key;
        std::string_view shortName, capitals;
    };
    for (const auto& c : std::vector<Case>{{1, "Sun,", "SUNDAY"},
                                           {3, "Tues,", "TUESDAY"},
                                           {5, "Thur,", "THURSDAY"},
                                           {7, "Sat,", "SATURDAY"},
                                           {0, "", ""},
                                           {8, "", ""}}) {
        EXPECT_EQ(getDayString(c.key), c.shortName) << c.key;
        EXPECT_EQ(getDayStringFullLarge(c.key), c.capitals) << c.key;
    }
    for (const auto& c : std::vector<Case>{{1, "Jan.", "JANUARY"},
                                           {5, "May.", "MAY"},
                                           {9, "Sep.", "SEPTEMBER"},
                                           {12, "Dec.", "DECEMBER"},
                                           {0, "", ""},
                                           {13, "", ""}}) {
        EXPECT_EQ(getMonthString(c.key), c.shortName) << c.key;
        EXPECT_EQ(getMonthStringFullLarge(c.key), c.capitals) << c.key;
    }
    // The arguments are year, month and weekday. The short names bring their own "." and ",", so
    // (0, 3, 1) joins "Mar.", "Sun," and "Year 0" with no blanks between.
    EXPECT_EQ(getDateLine(0, 3, 1), "Mar.Sun,Year 0");
    EXPECT_EQ(getDateLine(12, 11, 6), "Nov.Fri,Year 12");
}

// One key is looked up in both the food and the city table: -1 gives a named default, 0 to 8 are
// the real entries, and -2 and 9 give empty strings.
TEST(TextTables, FoodAndCityNames) {
    struct Case {
        int key;
        std::string_view food, foodKorean, city, cityLarge, cityKorean;
    };
    for (const auto& c : std::vector<Case>{
             {-1, "Default", "기본", "Default", "DEFAULT", "기본"},
             {0, "Meat", "고기", "Aisenfelde", "AISENFELDE", "아이젠펠데"},
             {2, "Sausage", "소시지", "St.Chauvalis", "ST.CHAUVALIS", "세인트쇼발리스"},
             {3, "Mushroom", "버섯", "Chillwood", "CHILLWOOD", "칠우드"},
             {8, "Shrimp", "새우", "Richshire", "RICHSHIRE", "리치셔"},
             {9, "", "", "", "", ""},
             {-2, "", "", "", "", ""},
         }) {
        EXPECT_EQ(getResourceName(c.key), c.food) << c.key;
        EXPECT_EQ(getResourceNameKorean(c.key), c.foodKorean) << c.key;
        EXPECT_EQ(getResourceName(kLanguageKorean, c.key), c.foodKorean) << c.key;
        EXPECT_EQ(getDestinationName(c.key), c.city) << c.key;
        EXPECT_EQ(getDestinationNameLarge(c.key), c.cityLarge) << c.key;
        EXPECT_EQ(getDestinationName(kLanguageKorean, c.key), c.cityKorean) << c.key;
        // Hangul has no capital letters, so the large Korean form has to equal the plain one.
        EXPECT_EQ(getDestinationNameLarge(kLanguageKorean, c.key), c.cityKorean) << c.key;
    }
}

// The exit and delete questions are stored as two parts, under keys that end in 0 and 1. "Exit02"
// and the empty key stand for unknown keys, which give an empty string.
TEST(TextTables, SystemMessagesInBothLanguages) {
    struct Case {
        std::string_view key, english, korean;
    };
    for (const auto& c : std::vector<Case>{
             {"SAVED", "Game Saved.", "게임 저장 완료."},
             {"Exit00", "Are you sure you", "게임을 종료"},
             {"Exit01", "want to exit?", "하시겠습니까?"},
             {"Exit10", "Are you sure you want to", "게임을 저장하지 않고"},
             {"Exit11", "exit without saving?", "종료하시겠습니까?"},
             {"Delete0", "Are you sure you want to", "저장 파일을"},
             {"Delete1", "delete the save file?", "삭제하시겠습니까?"},
             {"Exit02", "", ""},
             {"", "", ""},
         }) {
        // The lookup that takes no language has to answer in English.
        EXPECT_EQ(getSystemMessage(c.key), c.english) << c.key;
        EXPECT_EQ(getSystemMessageKorean(c.key), c.korean) << c.key;
        EXPECT_EQ(getSystemMessage(kLanguageEnglish, c.key), c.english) << c.key;
        EXPECT_EQ(getSystemMessage(kLanguageKorean, c.key), c.korean) << c.key;
    }
}

// Type 0 has quests 0 to 12 with the numbers fixed in the text; type 1 has 0 to 17 and takes its
// skewer count from the caller. Within type 1, number 4 names city 4, while 12 names food 12 - 9 =
// 3, Mushroom.
TEST(TextTables, QuestDescriptions) {
    struct Case {
        int language, type, number, count;
        std::string_view text;
    };
    // The Korean particle has to agree with the food's name: 버섯 ends in a consonant and takes 이,
    // 새우 ends in a vowel and takes 가.
    for (const auto& c : std::vector<Case>{
             {kLanguageEnglish, 1, 4, 50, "Sell 50 skewers $l in Hernovah."},
             {kLanguageKorean, 1, 4, 50, "50개의 꼬치를 $l 헤르노바에서 팔기."},
             {kLanguageEnglish, 1, 12, 25, "Sell 25 skewers $l with Mushroom."},
             {kLanguageEnglish, 1, 17, 25, "Sell 25 skewers $l with Shrimp."},
             {kLanguageKorean, 1, 17, 25, "새우가 들어간 $l 꼬치를 25개 팔기."},
             {kLanguageKorean, 1, 12, 10, "버섯이 들어간 $l 꼬치를 10개 팔기."},
             {kLanguageKorean, 1, 11, 10, "소시지가 들어간 $l 꼬치를 10개 팔기."},
             {kLanguageEnglish, 0, 3, 0, "Sell 50 Skewers $l Anywhere."},
             {kLanguageEnglish, 0, 10, 0, "Unlock Every $l City."},
             {kLanguageKorean, 0, 4, 0, "모든 부품을 1회 $l 업그레이드하기."},
             {kLanguageEnglish, 0, 0, 0, "Clear Main Menu $l Tutorial."},
             {kLanguageKorean, 0, 3, 0, "꼬치를 50개 $l 이상 팔기."},
             {kLanguageEnglish, 0, 12, 99, "Every Main $l Quest Cleared."},
             {kLanguageEnglish, 0, 13, 0, ""},
             {kLanguageEnglish, 1, 18, 25, ""},
             {kLanguageEnglish, 1, -1, 25, ""},
             {kLanguageEnglish, 2, 0, 0, ""},
         }) {
        EXPECT_EQ(getPopUpStringQuest(c.language, c.type, c.number, c.count), c.text)
            << c.type << "/" << c.number;
        // Both languages can also be reached without a language argument, and the two routes have
        // to give the same text.
        const auto twin = isKorean(c.language)
                              ? getPopUpStringQuestKorean(c.type, c.number, c.count)
                              : getPopUpStringQuest(c.type, c.number, c.count);
        EXPECT_EQ(twin, c.text);
    }
    // Only the marker is dropped. The blanks beside it stay, one ending the upper line and one
    // starting the lower.
    const auto sub12 = getPopUpStringQuest(1, 12, 25);
    const auto lines = splitTextLines(sub12, kQuestLineMarker);
    EXPECT_EQ(lines.upper, "Sell 25 skewers ");
    EXPECT_EQ(lines.lower, " with Mushroom.");
    for (int quest = 0; quest <= 12; ++quest) {
        // A count of 0 and one of 7 must read the same, since type 0 ignores the argument.
        EXPECT_EQ(getPopUpStringQuest(0, quest, 0), getPopUpStringQuest(0, quest, 7)) << quest;
        EXPECT_TRUE(contains(getPopUpStringQuestKorean(0, quest, 0), kQuestLineMarker)) << quest;
    }
}

// The % is a line break and not a percent sign: "Clear 3%Main Quests." splits into "Clear 3" and
// "Main Quests."
TEST(TextTables, AchievementAndWarningTexts) {
    struct Case {
        int achievement, level;
        std::string_view text;
    };
    // A level past the last goal reads as completed: level 3 for achievement 0, but already level
    // 1 for achievement 9, which has a single goal. Level -1 gives that text too. An achievement
    // of -1 gives the default word, and 10, past the end, an empty string.
    for (const auto& c : std::vector<Case>{
             {0, 0, "Clear 3%Main Quests."},
             {0, 1, "Clear 6%Main Quests."},
             {0, 2, "Clear all%Main Quests."},
             {0, 3, "Achievement%Completed."},
             {2, 0, "Sell 25%Skewers."},
             {3, 1, "Famed in%6 cities."},
             {5, 0, "Buy 100%Resources."},
             {5, 2, "Buy 400%Resources."},
             {6, 1, "Get 6%silver Trophies."},
             {7, 2, "Upgrade%vehicle 3 times."},
             {8, -1, "Achievement%Completed."},
             {9, 0, "Access Twitter%@Tarrowmere."},
             {9, 1, "Achievement%Completed."},
             {9, 3, "Achievement%Completed."},
             {-1, 0, "DEFAULT"},
             {10, 0, ""},
         }) {
        EXPECT_EQ(getAchievementString(c.achievement, c.level), c.text)
            << c.achievement << "/" << c.level;
    }
    const auto trophy = getAchievementString(6, 1);
    EXPECT_EQ(splitTextLines(trophy, kBannerLineMarker).upper, "Get 6");
    EXPECT_EQ(splitTextLines(trophy, kBannerLineMarker).lower, "silver Trophies.");
    // Korean puts the trophy before the number, so the number lands on the lower line here and not
    // on the upper one.
    const auto trophyKorean = getAchievementString(kLanguageKorean, 6, 1);
    EXPECT_EQ(splitTextLines(trophyKorean, kBannerLineMarker).upper, "은 트로피");
    EXPECT_EQ(splitTextLines(trophyKorean, kBannerLineMarker).lower, "6개 받기.");
    EXPECT_EQ(getAchievementString(kLanguageKorean, 2, 0), "꼬치%25개 팔기.");
    EXPECT_EQ(getAchievementString(kLanguageKorean, 0, 3), "업적%달성 완료.");

    EXPECT_EQ(getAlarmWarningString(0), "Need More%Cash.");
    EXPECT_EQ(getAlarmWarningString(1), "Need More%Food.");
    EXPECT_EQ(getAlarmWarningString(2), "Upgrade the%Vehicle First.");
    EXPECT_EQ(getAlarmWarningString(kLanguageKorean, 1), "재료가%부족해요.");
    // Same edges as the achievements: -1 gives the default word, one past the end gives an empty
    // string.
    EXPECT_EQ(getAlarmWarningString(-1), "DEFAULT");
    EXPECT_EQ(getAlarmWarningString(3), "");
}

// Speaker 11 is the player, so the name passed in comes back unchanged. Numbers 2, 10 and 11
// return further down as the speakers of tutorial lines.
TEST(TextTables, SpeakerNames) {
    struct Case {
        int character;
        std::string_view name;
    };
    for (const auto& c : std::vector<Case>{{-1, "Default Name"},
                                           {0, "Metzger"},
                                           {2, "Artisans"},
                                           {6, "Osttillverkare"},
                                           {8, "Arbeiter"},
                                           {9, ""},
                                           {10, "Tarrowmere"},
                                           {11, "Robin"},
                                           {12, ""}}) {
        EXPECT_EQ(getNameStringNPC(c.character, "Robin"), c.name) << c.character;
    }
}

// These particles come in pairs, chosen by whether the last syllable ends in a consonant. Digits
// go by how they are read: 25 ends in 오, a vowel, and 10 is 십, which ends in a consonant. An empty
// word counts as ending in a vowel.
TEST(TextKorean, ParticlesFollowTheLastSyllable) {
    struct Case {
        std::string_view word;
        bool final;
        std::string_view subject, object, topic;
    };
    for (const auto& c : std::vector<Case>{{"버섯", true, "이", "을", "은"},
                                           {"소시지", false, "가", "를", "는"},
                                           {"연어", false, "가", "를", "는"},
                                           {"칠우드", false, "가", "를", "는"},
                                           {"찰스톤", true, "이", "을", "은"},
                                           {"25", false, "가", "를", "는"},
                                           {"10", true, "이", "을", "은"},
                                           {"", false, "가", "를", "는"}}) {
        EXPECT_EQ(hasFinalConsonant(c.word), c.final) << c.word;
        EXPECT_EQ(subjectParticle(c.word), c.subject) << c.word;
        EXPECT_EQ(objectParticle(c.word), c.object) << c.word;
        EXPECT_EQ(topicParticle(c.word), c.topic) << c.word;
    }
    // The braces hold one form of a pair, and the word before them decides which form is written:
    // {이} after 감자 turns into 가, while {을} after 버섯 stays as it is.
    EXPECT_EQ(agreeParticles("감자{이} 있고 버섯{을} 사고 새우{은} 없다"),
              "감자가 있고 버섯을 사고 새우는 없다");
}

TEST(TextMarkers, SplitAndReplace) {
    EXPECT_EQ(splitTextLines("Need More%Cash.", "%").upper, "Need More");
    EXPECT_EQ(splitTextLines("Need More%Cash.", "%").lower, "Cash.");
    // With no marker in it, the whole text becomes the upper line and the lower one is empty.
    EXPECT_EQ(splitTextLines("DEFAULT", "%").upper, "DEFAULT");
    EXPECT_EQ(splitTextLines("DEFAULT", "%").lower, "");
    // Only the first marker is replaced, so the second $c is still there for another call.
    EXPECT_EQ(replaceMarker("a $c b $c", "$c", "7"), "a 7 b $c");
    EXPECT_EQ(replaceMarker("none", "$c", "7"), "none");
}

TEST(TextTyping, CharactersNotBytes) {
    constexpr std::string_view line = "게임 저장!";
    // Six characters but 14 bytes in UTF-8, as each of the four Hangul syllables takes three.
    EXPECT_EQ(countCharacters(line), 6);
    EXPECT_EQ(firstCharacters(line, 2), "게임");
    EXPECT_EQ(firstCharacters(line, 0), "");
    EXPECT_EQ(firstCharacters(line, 99), line);
    EXPECT_EQ(characterAt(line, 1), U'임');
    EXPECT_EQ(characterAt(line, 5), U'!');
    // An index outside the text, on either side, gives the character 0.
    EXPECT_EQ(characterAt(line, 6), 0U);
    EXPECT_EQ(characterAt(line, -1), 0U);
    // "?" and "#" belong with letters, digits and Hangul here; blanks and the other punctuation
    // tested make up the second group.
    for (const char32_t c : std::u32string_view(U"a?#Z게7")) {
        EXPECT_EQ(checkCharacterPass(c), 1) << static_cast<int>(c);
    }
    for (const char32_t c : std::u32string_view(U" .,!>:;()")) {
        EXPECT_EQ(checkCharacterPass(c), 0) << static_cast<int>(c);
    }
}

// Lines as the game shows them, per table, with the player called Robin.
std::vector<DialogueEntry> linesOf(std::string_view table, int language) {
    std::vector<DialogueEntry> lines;
    for (auto& entry : getAllDialogueLines("Robin")) {
        // Table names are matched exactly, and the entries kept stay in their original order.
        if (entry.table == table && entry.language == language) lines.push_back(std::move(entry));
    }
    return lines;
}

TEST(TextDialogue, TutorialLineCounts) {
    using Lookup = std::string (*)(int, int, std::string_view);
    // The pointer type picks the overload that takes a language first; getDialogueTutorialStory
    // also has a form without it, used further down.
    struct Case {
        Lookup lookup;
        int lines;
    };
    for (const auto& c : std::vector<Case>{{getDialogueTutorialStory, 43},
                                           {getDialogueTutorialMain, 29},
                                           {getDialogueTutorialInGame, 34}}) {
        for (const int language : {kLanguageEnglish, kLanguageKorean}) {
            for (int line = 0; line < c.lines; ++line) {
                EXPECT_FALSE(c.lookup(language, line, "Robin").empty()) << line;
            }
            // Lines are numbered from 0, so the count itself is the first number past the end.
            // Both it and -1 have to give an empty string.
            EXPECT_EQ(c.lookup(language, c.lines, "Robin"), "");
            EXPECT_EQ(c.lookup(language, -1, "Robin"), "");
        }
    }
    // The shorter forms must match the full call, with language 0 for English and 1 for Korean.
    EXPECT_EQ(getDialogueTutorialStory(0, "Robin"), getDialogueTutorialStory(0, 0, "Robin"));
    EXPECT_EQ(getDialogueTutorialMainKorean(3, "Robin"), getDialogueTutorialMain(1, 3, "Robin"));
    EXPECT_EQ(getDialogueTutorialInGameKorean(20, "Robin"),
              getDialogueTutorialInGame(1, 20, "Robin"));
}

TEST(TextDialogue, QuestLineCounts) {
    constexpr int kMainQuestLines[13] = {1, 1, 2, 3, 2, 2, 2, 2, 3, 2, 2, 2, 2};
    for (int quest = 0; quest < 13; ++quest) {
        const int count = kMainQuestLines[quest];
        EXPECT_EQ(getDialogueQuestLineCount(0, quest), count) << quest;
        for (const int language : {kLanguageEnglish, kLanguageKorean}) {
            EXPECT_FALSE(getDialogueQuest(language, 0, quest, count - 1, "Robin").empty());
            EXPECT_EQ(getDialogueQuest(language, 0, quest, count, "Robin"), "") << quest;
        }
    }
    for (int quest = 0; quest < 18; ++quest) {
        EXPECT_EQ(getDialogueQuestLineCount(1, quest), 1);
        EXPECT_EQ(getDialogueQuest(1, quest, 1, "Robin"), "");
    }
    // A quest number one past the end counts as having no lines, so a loop over the count does
    // nothing.
    EXPECT_EQ(getDialogueQuestLineCount(0, 13), 0);
    EXPECT_EQ(getDialogueQuestLineCount(1, 18), 0);
    EXPECT_EQ(getDialogueQuest(0, -1, 0, "Robin"), "");
    EXPECT_EQ(getDialogueStore(9, "Robin"), "");
}

TEST(TextDialogue, TutorialSpeakersFollowTheLessons) {
    // Story: the player opens, then speaks the line after each of these lines.
    constexpr int kBeforePlayer[] = {0,  2,  4,  6,  8,  11, 14, 16, 18, 19,
                                     21, 23, 24, 26, 28, 31, 34, 36, 39};
    for (int line = 0; line < kDialogueTutorialStoryLines; ++line) {
        const bool player =
            line == 0 || std::ranges::find(kBeforePlayer, line - 1) != std::end(kBeforePlayer);
        EXPECT_EQ(getDialogueTutorialStorySpeaker(line), player ? 11 : 10) << line;
    }
    for (int line = 0; line < kDialogueTutorialMainLines; ++line) {
        EXPECT_EQ(getDialogueTutorialMainSpeaker(line), line == 18 ? 11 : 10) << line;
    }
    constexpr int kKeeper[] = {19, 21, 23, 24, 26, 27, 28, 33};
    constexpr int kPlayer[] = {20, 22, 25, 32};
    for (int line = 0; line < kDialogueTutorialInGameLines; ++line) {
        const bool keeper = std::ranges::find(kKeeper, line) != std::end(kKeeper);
        const bool player = std::ranges::find(kPlayer, line) != std::end(kPlayer);
        // The two lists share no number, so it does not matter which is asked first. A line in
        // neither belongs to speaker 10.
        EXPECT_EQ(getDialogueTutorialInGameSpeaker(line), keeper ? 2 : player ? 11 : 10) << line;
    }
    EXPECT_EQ(getDialogueTutorialStorySpeaker(43), -1);
}

TEST(TextDialogue, EveryLineHasBothLanguagesAndTheBoxForm) {
    const auto all = getAllDialogueLines("Robin");
    for (const auto& entry : all) {
        SCOPED_TRACE(std::string(entry.table) + " " + std::to_string(entry.key) + "/" +
                     std::to_string(entry.line) + " " + entry.text);
        // Fatal, because the second-to-last byte is read below and a shorter text has none.
        ASSERT_GE(entry.text.size(), 2U);
        EXPECT_EQ(entry.text.back(), ' ');
        // Together with the check before it, this means that the text ends in exactly one blank.
        EXPECT_NE(entry.text[entry.text.size() - 2], ' ');
        // Braces, $ and % would be markers that nobody filled in. The # is left out of the set
        // because the box breaks lines at it.
        EXPECT_EQ(entry.text.find_first_of("{}$%"), std::string::npos);
        // Works both ways: a Korean line needs at least one Hangul syllable, an English one may
        // hold none. The Latin name passed in does not tip the result.
        EXPECT_EQ(hasHangul(entry.text), isKorean(entry.language));
    }
    // The same numbering in both languages.
    const auto english = std::ranges::count(all, kLanguageEnglish, &DialogueEntry::language);
    EXPECT_EQ(english, std::ranges::count(all, kLanguageKorean, &DialogueEntry::language));
}

TEST(TextDialogue, NamesCitiesAndFoodsAreFilledIn) {
    for (int city = 0; city < 9; ++city) {
        EXPECT_TRUE(contains(getDialogueStore(city, "Robin"), "Robin")) << city;
        const auto korean = getDialogueStoreKorean(city, "Robin");
        EXPECT_TRUE(contains(korean, "Robin님")) << city;
        // The Korean store text holds exactly one forced line break.
        EXPECT_EQ(std::ranges::count(korean, '#'), 1) << city;
    }
    for (int quest = 0; quest < 18; ++quest) {
        // Quests 0 to 8 name a city and 9 to 17 a food, both tables counted from 0: quest 12 gives
        // 12 % 9 = 3, Mushroom.
        const int kind = quest % 9;
        const auto english = getDialogueQuest(1, quest, 0, "Robin");
        const auto korean = getDialogueQuestKorean(1, quest, 0, "Robin");
        EXPECT_TRUE(contains(english, "Robin") && contains(korean, "Robin님")) << quest;
        if (quest < 9) {
            EXPECT_TRUE(contains(english, getDestinationName(kind))) << quest;
            const auto cityKorean = getDestinationName(kLanguageKorean, kind);
            EXPECT_TRUE(contains(korean, cityKorean)) << quest;
            // The forced break has to stand before the city's name. A missing # fails as well,
            // since find then returns the largest size_t value.
            EXPECT_LT(korean.find('#'), korean.find(cityKorean)) << quest;
        } else {
            EXPECT_TRUE(contains(english, getResourceName(kind))) << quest;
            EXPECT_TRUE(contains(korean, getResourceNameKorean(kind))) << quest;
        }
    }
    // The sub-quest dialogue of quest 16 names the food of kind 7.
    EXPECT_TRUE(contains(getDialogueQuest(1, 16, 0, "Robin"), "Salmon"));
    EXPECT_TRUE(contains(getDialogueTutorialStory(40, "Robin"), "Robin"));
}

// Rough width in view units of fontGeneral: Latin letters about 5.5, blanks and thin
// punctuation about 3, Hangul syllables about 9.
double estimatedWidth(std::u32string_view word) {
    double width = 0;
    for (const char32_t c : word) {
        if (c >= 0xAC00 && c <= 0xD7A3) {
            width += 9;
        } else if (std::u32string_view(U" .,'!:;()|il").find(c) != std::u32string_view::npos) {
            // The letters i and l count as thin too, so "Annabel Rose" is ten letters at 5.5 plus
            // l and the blank at 3 each, 61 units.
            width += 3;
        } else {
            width += 5.5;
        }
    }
    return width;
}

// Lines the box needs for a text wrapped at `width`, breaking at blanks and at "#".
int wrappedLineCount(std::string_view text, double width) {
    // Decoded first, so that the searches and cuts below count characters and not UTF-8 bytes. The
    // views that follow point into this string, which must not change while they are in use.
    std::u32string characters;
    for (int i = 0; i < countCharacters(text); ++i) characters += characterAt(text, i);
    int lines = 0;
    std::u32string_view rest = characters;
    while (true) {
        const auto hash = rest.find(U'#');
        // Without a # the position is npos, and substr then takes all that is left.
        std::u32string_view paragraph = rest.substr(0, hash);
        // A paragraph takes a line even when it is empty, so a text ending in # counts one more.
        ++lines;
        double used = 0;
        std::size_t start = 0;
        while (start < paragraph.size()) {
            auto end = paragraph.find(U' ', start);
            // The last word has no blank after it and runs to the end. A closing blank adds no
            // width, because start then equals the size and the loop stops.
            if (end == std::u32string_view::npos) end = paragraph.size();
            const double word = estimatedWidth(paragraph.substr(start, end - start));
            const double blank = used > 0 ? estimatedWidth(U" ") : 0;
            // At width 140 with 120 used, a word of 17 still fits (120 + 3 + 17) and one of 20
            // moves down. Asking for used > 0 keeps a word wider than the box from leaving an
            // empty line above it; such a word counts as one line.
            if (used > 0 && used + blank + word > width) {
                ++lines;
                // The blank at the break is dropped, so the new line starts with the word alone.
                used = word;
            } else {
                used += blank + word;
            }
            start = end + 1;
        }
        if (hash == std::u32string_view::npos) break;
        rest = rest.substr(hash + 1);
    }
    return lines;
}

TEST(TextDialogue, LinesFitTheBox) {
    // The longest name the new-game keyboard lets through is 64 units wide.
    constexpr std::string_view kWidestName = "Annabel Rose";
    // The box wraps at 150 units; 10 are kept back for the real glyph widths.
    constexpr double kBoxWidth = 140;
    for (const auto& entry : getAllDialogueLines(kWidestName)) {
        // Three lines at most, those forced by # included.
        EXPECT_LE(wrappedLineCount(entry.text, kBoxWidth), 3)
            << entry.table << " " << entry.key << "/" << entry.line << ": " << entry.text;
    }
    for (const auto& entry : getAllDialogueLines("Kim")) {
        // A second bound in plain characters, with a short name. Korean gets the lower one, its
        // syllables being estimated at 9 units against 5.5 or less for Latin letters.
        EXPECT_LE(countCharacters(entry.text), isKorean(entry.language) ? 60 : 90)
            << entry.table << " " << entry.key << "/" << entry.line << ": " << entry.text;
    }
}

TEST(TextCatalog, CoversTablesAndDialogues) {
    const auto all = getAllTableStrings();
    // Samples from the calendar, food, city, system, speaker, achievement, warning and quest
    // tables, with their markers still in place.
    for (const std::string_view expected :
         {"SUNDAY", "Dec.", "새우", "ST.CHAUVALIS", "게임 저장 완료.", "Osttillverkare",
          "Achievement%Completed.", "Need More%Cash.", "모든 퀘스트를 $l 완료하였습니다."}) {
        EXPECT_NE(std::ranges::find(all, expected), all.end()) << expected;
    }
    const auto story = getDialogueTutorialStoryKorean(42, "");
    EXPECT_NE(std::ranges::find(all, story), all.end());
    // The same 34 lines that the line count test expects of this dialogue.
    EXPECT_EQ(linesOf("TutorialInGame", kLanguageKorean).size(), 34U);
}

}  // namespace
