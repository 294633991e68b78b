#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "text/language.h"
#include "text/latin_in_korean.h"
#include "text/text_catalog.h"

namespace {

// The text with the names kept in Latin cut out; what is left must hold no Latin letter.
std::string withoutKeptNames(std::string text) {
    for (const std::string_view name : kLatinInKorean) {
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at))
            text.erase(at, name.size());
    }
    return text;
}

bool hasLatinLetter(std::string_view text) {
    return std::ranges::any_of(
        text, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// Quest descriptions keep their "$l" split for the panel; it is never shown.
std::string withoutMarkers(std::string text) {
    for (auto at = text.find("$l"); at != std::string::npos; at = text.find("$l", at))
        text.erase(at, 2);
    return text;
}

TEST(KoreanMode, EveryTableTextIsKoreanButTheNamesKeptInLatin) {
    for (const std::string& text : getAllTableStrings(kLanguageKorean))
        EXPECT_FALSE(hasLatinLetter(withoutKeptNames(withoutMarkers(text)))) << text;
}

}  // namespace
