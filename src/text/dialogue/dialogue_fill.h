#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "text/language.h"
#include "text/table_lookup.h"

// Authored dialogue lines hold these placeholders; they are filled before a line leaves the
// text layer, so the box only ever sees finished text with "#" breaks.
inline constexpr std::string_view kNamePlaceholder = "{name}";
inline constexpr std::string_view kCityPlaceholder = "{city}";
inline constexpr std::string_view kFoodPlaceholder = "{food}";

std::string fillDialogueLine(std::string_view line, std::string_view playerName,
                             std::string_view city = {}, std::string_view food = {});

// One scripted line and who says it (a speaker number of the dialogue box).
struct ScriptLine {
    int speaker;
    Bilingual text;
};

template <std::size_t N>
std::string scriptLineText(const std::array<ScriptLine, N>& script, int language, int line,
                           std::string_view playerName) {
    const auto* row = tableRow(script, line);
    return row ? fillDialogueLine(row->text.in(language), playerName) : std::string{};
}

template <std::size_t N>
int scriptLineSpeaker(const std::array<ScriptLine, N>& script, int line) {
    const auto* row = tableRow(script, line);
    return row ? row->speaker : -1;
}
