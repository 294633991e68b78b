/*
 * Looks for characters that either font cannot draw, across the table texts and the characters the
 * name keyboard offers. The texts are stripped of their markers first, then checked one font at a
 * time.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "headless_fixture.h"
#include "text/text_catalog.h"

namespace {

// Markers that the tables keep for their callers; they are never drawn.
constexpr std::string_view kMarkers[] = {"$l", "%", "#"};

std::string withoutMarkers(std::string text) {
    for (const auto marker : kMarkers) {
        // The search resumes at the erased spot, so a marker that follows directly is caught as
        // well.
        for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
            text.erase(at, marker.size());
    }
    return text;
}

// Every character the new-game keyboard can type into the player's name.
std::string keyboardCharacters() {
    std::string keys = ". '";
    for (char c = 'A'; c <= 'Z'; ++c) keys += {c, static_cast<char>(c - 'A' + 'a')};
    return keys;
}

TEST(TextGlyphs, BothFontsDrawEveryTableTextAndEveryNameKey) {
    HeadlessGame game;
    const auto& gfx = game.host->graphics();
    auto texts = getAllTableStrings();
    texts.push_back(keyboardCharacters());
    for (const auto font : {platform::Font::General, platform::Font::Tiny}) {
        for (const auto& text : texts) {
            const auto missing = gfx.missingGlyphs(font, withoutMarkers(text));
            // The message is built only on failure, when the list has a first entry to print.
            EXPECT_TRUE(missing.empty())
                << "font " << static_cast<int>(font) << " lacks U+" << std::hex
                << static_cast<unsigned>(missing.front()) << " in: " << text;
        }
    }
}

}  // namespace
