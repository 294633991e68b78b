/*
 * Gives the two-line warning texts by code, with an empty view for codes outside the table.
 */
#include "text/warning_texts.h"

#include <array>

#include "text/language.h"
#include "text/table_lookup.h"

namespace {

constexpr std::array<Bilingual, 4> kWarningTexts = {{
    {"DEFAULT", "기본값"},
    {"Need More%Cash.", "돈이%부족해요."},
    {"Need More%Food.", "재료가%부족해요."},
    {"Upgrade the%Vehicle First.", "차량을 먼저%업그레이드하세요."},
}};

}  // namespace

std::string_view getAlarmWarningString(int language, int code) {
    // The rows start at code -1, so code 2 reads row 2 - (-1) = 3, the vehicle text.
    const auto* row = tableRow(kWarningTexts, code, -1);
    return row ? row->in(language) : std::string_view{};
}

std::string_view getAlarmWarningString(int code) {
    return getAlarmWarningString(kLanguageEnglish, code);
}
