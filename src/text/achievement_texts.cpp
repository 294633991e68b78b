#include "text/achievement_texts.h"

#include <array>
#include <string_view>

#include "text/table_lookup.h"
#include "text/text_markers.h"

namespace {

struct AchievementText {
    // With goals, "DEFAULT" stands for the goal of the level; without, the whole text.
    std::string_view text;
    std::array<std::string_view, 3> goals;
};

constexpr std::array<AchievementText, 10> kAchievementTexts = {{
    {"Clear DEFAULT%Main Quest.", {"3", "6", "all"}},
    {"Clear DEFAULT%Sub Quest.", {"5", "10", "20"}},
    {"Sell DEFAULT%Skewers.", {"25", "50", "100"}},
    {"Famed in%DEFAULT cities.", {"3", "6", "all"}},
    {"Unlock%DEFAULT cities.", {"5", "7", "all"}},
    {"Buy DEFAULT%Resources.", {"100", "200", "400"}},
    {"Get DEFAULT Trophy.", {"6%bronze", "6%silver", "6%golden"}},
    {"Upgrade%vehicle DEFAULT.", {"once", "twice", "3times"}},
    {"Upgrade%DEFAULT parts.", {"4", "8", "all"}},
    {"Access Twitter%@Tarrowmere.", {}},
}};

constexpr std::string_view kCompleted = "Achievement%Completed.";
constexpr std::string_view kGoalMarker = "DEFAULT";

}  // namespace

std::string getAchievementString(int achievement, int level) {
    if (achievement == -1) return std::string(kGoalMarker);
    const auto* row = tableRow(kAchievementTexts, achievement);
    if (!row) return {};
    const bool hasGoals = !row->goals[0].empty();
    if (!hasGoals) return std::string(level == 0 ? row->text : kCompleted);
    const auto* goal = tableRow(row->goals, level);
    if (!goal) return std::string(kCompleted);
    return replaceMarker(row->text, kGoalMarker, *goal);
}
