/*
 * Builds the panels' short texts in either language, by table lookup for fixed labels and by
 * joining words to a number for days and levels.
 */
#include "text/interface_labels.h"

#include <array>

#include "text/language.h"

namespace {

struct LabelText {
    Label label;
    Bilingual text;
};

constexpr std::array<LabelText, 4> kLabels{{
    {Label::Arrival, {"Arrival :", "도착 :"}},
    {Label::CostAtTop, {"Max", "최대"}},
    {Label::LevelAtTop, {"MAX", "최대"}},
    {Label::SignIn, {"Sign in with: ", "로그인: "}},
}};

constexpr Bilingual kDaysSuffix = {" days", "일"};
constexpr std::string_view kOneDay = " day";
constexpr Bilingual kLevelPrefix = {"LV.", ""};
constexpr Bilingual kLevelSuffix = {"", "단계"};

}  // namespace

std::string_view getLabel(int language, Label label) {
    for (const LabelText& row : kLabels)
        if (row.label == label) return row.text.in(language);
    // A Label without a row in kLabels ends here with an empty view, so a new enum value needs a
    // row too.
    return {};
}

std::string getDaysText(int language, int days) {
    // Only English changes for one: 1 gives "1 day" and 0 gives "0 days", while Korean uses "일"
    // for each count.
    const std::string_view suffix =
        days == 1 && !isKorean(language) ? kOneDay : kDaysSuffix.in(language);
    return std::to_string(days) + std::string(suffix);
}

std::string getLevelText(int language, int level) {
    return std::string(kLevelPrefix.in(language)) + std::to_string(level) +
           std::string(kLevelSuffix.in(language));
}
