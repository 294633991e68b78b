/*
 * Builds quest descriptions from a language, a quest type and a number. Main quests are fixed
 * rows, while sub quests are templates whose markers for city or food and for the count are filled
 * in here. The forms without a language argument call the full one with a fixed language.
 */
#include "text/quest_texts.h"

#include <array>

#include "text/city_names.h"
#include "text/food_names.h"
#include "text/korean_particles.h"
#include "text/language.h"
#include "text/table_lookup.h"
#include "text/text_markers.h"

namespace {

constexpr std::array<Bilingual, 13> kMainQuestTexts = {{
    {"Clear Main Menu $l Tutorial.", "메인 메뉴 튜토리얼 $l 완료하기."},
    {"Finish Daily $l Business Once.", "장사 1회 $l 완료하기."},
    {"Clear Sub Quest $l Once.", "서브퀘스트 1회 $l 완료하기."},
    {"Sell 50 Skewers $l Anywhere.", "꼬치를 50개 $l 이상 팔기."},
    {"Upgrade Every $l Part Once.", "모든 부품을 1회 $l 업그레이드하기."},
    {"Upgrade Vehicle $l Once.", "차량을 1회 $l 업그레이드하기."},
    {"Unlock 6 $l Cities.", "6개의 도시에서 $l 허가증 받기."},
    {"Get 3 Silver $l Trophies.", "3개의 은색 $l 트로피 받기."},
    {"Get Famed in $l 1 City.", "1개의 도시에서 $l 유명해지기."},
    {"Upgrade Vehicle $l in Full.", "차량을 모두 $l 업그레이드하기."},
    {"Unlock Every $l City.", "모든 도시에서 $l 허가증 받기."},
    {"Get Famed in $l 6 Cities.", "6개의 도시에서 $l 유명해지기."},
    {"Every Main $l Quest Cleared.", "모든 퀘스트를 $l 완료하였습니다."},
}};

constexpr Bilingual kSubQuestCityText = {"Sell $c skewers $l in $d.",
                                         "$c개의 꼬치를 $l $d에서 팔기."};
// Only the Korean template has a particle marker, so agreeParticles leaves the English one as it
// is. The food has to replace "$r" before the particle is chosen; otherwise the particle would be
// fitted to the letter r and take the vowel form.
constexpr Bilingual kSubQuestFoodText = {"Sell $c skewers $l with $r.",
                                         "$r{이} 들어간 $l 꼬치를 $c개 팔기."};

constexpr int kSubQuestCount = 18;
constexpr int kCityCount = 9;

}  // namespace

std::string getPopUpStringQuest(int language, int questType, int questNumber, int count) {
    if (questType == 0) {
        const auto* row = tableRow(kMainQuestTexts, questNumber);
        return row ? std::string(row->in(language)) : std::string{};
    }
    // Rejecting numbers outside 0 to 17 here keeps both lookups below in range, as a city of 0 to
    // 8 or a food of 0 to 8.
    if (questType != 1 || questNumber < 0 || questNumber >= kSubQuestCount) return {};
    std::string text;
    // Quest 4 names city 4, and quest 12 names food 12 - 9 = 3.
    if (questNumber < kCityCount) {
        text = replaceMarker(kSubQuestCityText.in(language), "$d",
                             getDestinationName(language, questNumber));
    } else {
        // The particle after the food follows its last syllable (버섯이, 소시지가).
        text = agreeParticles(replaceMarker(kSubQuestFoodText.in(language), "$r",
                                            getResourceName(language, questNumber - kCityCount)));
    }
    return replaceMarker(text, "$c", std::to_string(count));
}

std::string getPopUpStringQuest(int questType, int questNumber, int count) {
    return getPopUpStringQuest(kLanguageEnglish, questType, questNumber, count);
}

std::string getPopUpStringQuestKorean(int questType, int questNumber, int count) {
    return getPopUpStringQuest(kLanguageKorean, questType, questNumber, count);
}
