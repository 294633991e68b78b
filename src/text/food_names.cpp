/*
 * Finds a food's display name by number and language; the one-argument forms fix the language and
 * share the same table.
 */
#include "text/food_names.h"

#include <array>

#include "text/language.h"
#include "text/table_lookup.h"

namespace {

// Rows are found by place, so moving one renames foods.
constexpr std::array<Bilingual, 10> kFoodNames = {{
    {"Default", "기본"},
    {"Meat", "고기"},
    {"Paprika", "파프리카"},
    {"Sausage", "소시지"},
    {"Mushroom", "버섯"},
    {"Onion", "양파"},
    {"Potato", "감자"},
    {"Cheese", "치즈"},
    {"Salmon", "연어"},
    {"Shrimp", "새우"},
}};

}  // namespace

std::string_view getResourceName(int language, int food) {
    const auto* row = tableRow(kFoodNames, food, -1);
    // When tableRow gives no row the name is empty.
    return row ? row->in(language) : std::string_view{};
}

std::string_view getResourceName(int food) {
    return getResourceName(kLanguageEnglish, food);
}

std::string_view getResourceNameKorean(int food) {
    return getResourceName(kLanguageKorean, food);
}
