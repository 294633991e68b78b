/*
 * Builds an achievement's description from a table row, chosen by achievement number, and a goal,
 * chosen by level. The goal replaces a marker in the row's sentence, so one sentence per language
 * serves three levels.
 */
#include "text/achievement_texts.h"

#include <array>
#include <string_view>

#include "text/language.h"
#include "text/table_lookup.h"
#include "text/text_markers.h"

namespace {

struct AchievementText {
    // With goals, "DEFAULT" stands for the goal of the level; without, the whole text.
    std::string_view text;
    // An empty first goal means the text has no levels, so the goals are either all filled or all
    // empty.
    std::array<std::string_view, 3> goals;
};

struct AchievementTexts {
    AchievementText english;
    AchievementText korean;

    const AchievementText& in(int language) const { return isKorean(language) ? korean : english; }
};

// The row's position is the achievement number, so rows must keep their order. A goal may bring
// its own "%" line split, and the Korean ones fit the word order around the marker: "은 트로피%6"
// before "개 받기." puts the number next to its counter.
constexpr std::array<AchievementTexts, 10> kAchievementTexts = {{
    {{"Clear DEFAULT%Main Quests.", {"3", "6", "all"}},
     {"메인 퀘스트%DEFAULT 완료.", {"3개", "6개", "모두"}}},
    {{"Clear DEFAULT%Sub Quests.", {"5", "10", "20"}},
     {"서브 퀘스트%DEFAULT 완료.", {"5개", "10개", "20개"}}},
    {{"Sell DEFAULT%Skewers.", {"25", "50", "100"}},
     {"꼬치%DEFAULT 팔기.", {"25개", "50개", "100개"}}},
    {{"Famed in%DEFAULT cities.", {"3", "6", "all"}},
     {"DEFAULT 도시에서%유명해지기.", {"3개", "6개", "모든"}}},
    {{"Unlock%DEFAULT cities.", {"5", "7", "all"}},
     {"DEFAULT 도시의%허가증 받기.", {"5개", "7개", "모든"}}},
    {{"Buy DEFAULT%Resources.", {"100", "200", "400"}},
     {"재료%DEFAULT 사기.", {"100개", "200개", "400개"}}},
    {{"Get DEFAULT Trophies.", {"6%bronze", "6%silver", "6%golden"}},
     {"DEFAULT개 받기.", {"동 트로피%6", "은 트로피%6", "금 트로피%6"}}},
    {{"Upgrade%vehicle DEFAULT.", {"once", "twice", "3 times"}},
     {"차량%DEFAULT 업그레이드.", {"1회", "2회", "3회"}}},
    {{"Upgrade%DEFAULT parts.", {"4", "8", "all"}},
     {"부품%DEFAULT 업그레이드.", {"4회", "8회", "모두"}}},
    {{"Access Twitter%@Tarrowmere.", {}}, {"트위터 방문%@Tarrowmere.", {}}},
}};

constexpr Bilingual kCompleted = {"Achievement%Completed.", "업적%달성 완료."};
constexpr Bilingual kPlaceholder = {"DEFAULT", "기본값"};
constexpr std::string_view kGoalMarker = "DEFAULT";

}  // namespace

std::string getAchievementString(int language, int achievement, int level) {
    // The placeholder is answered before the lookup, since -1 is no row of the table.
    if (achievement == -1) return std::string(kPlaceholder.in(language));
    const auto* texts = tableRow(kAchievementTexts, achievement);
    if (!texts) return {};
    const AchievementText& row = texts->in(language);
    const bool hasGoals = !row.goals[0].empty();
    // A text without goals has a single step, so every level but 0 reads as completed.
    if (!hasGoals) return std::string(level == 0 ? row.text : kCompleted.in(language));
    const auto* goal = tableRow(row.goals, level);
    if (!goal) return std::string(kCompleted.in(language));
    // Achievement 0 at level 1 gives "Clear 6%Main Quests."
    return replaceMarker(row.text, kGoalMarker, *goal);
}

// Fixed to English whatever language the record holds; callers wanting the display language must
// pass it.
std::string getAchievementString(int achievement, int level) {
    return getAchievementString(kLanguageEnglish, achievement, level);
}
