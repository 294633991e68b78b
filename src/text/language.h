#pragma once

#include <string_view>

#include "state/language_codes.h"

// Anything but Korean shows English, so a stray value never leaves a screen blank.
constexpr bool isKorean(int language) {
    return language == kLanguageKorean;
}

// One text in both languages.
struct Bilingual {
    std::string_view english;
    std::string_view korean;

    constexpr std::string_view in(int language) const {
        return isKorean(language) ? korean : english;
    }
};
