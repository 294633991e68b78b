#include "platform/font_metrics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/font_files.h"
#include "platform/sdl/game_font.h"
#include "platform/text_metrics.h"

namespace {

using platform::Font;

std::string fontPath(Font font) {
    return std::string(platform::fontDirectory()) + "/" + platform::fontFace(font).file;
}

// Layout measures from the font tables; what is drawn comes from the rasteriser. The two must
// agree closely or centred and wrapped text would sit visibly off.
TEST(FontMetrics, WidthsFromTheFontTablesMatchTheRasterisedText) {
    const platform::TextMetrics metrics;
    ASSERT_TRUE(metrics.ok());
    const char* texts[] = {"Tarrowmere", "WAVE of ivy, 12:30", "Bradfield's market",
                           "꼬치 트럭 오늘 장사", "AVAST To Yo"};
    for (Font font : {Font::General, Font::Tiny}) {
        TTF_Font* drawn = platform::openGameFont(font, 10);
        ASSERT_NE(drawn, nullptr);
        for (const char* text : texts) {
            int w = 0, h = 0;
            TTF_SizeUTF8(drawn, text, &w, &h);
            EXPECT_NEAR(metrics.width(font, text), w / 10.0, 0.5) << text;
            EXPECT_NEAR(metrics.lineHeight(font), TTF_FontHeight(drawn) / 10.0, 0.05);
        }
        TTF_CloseFont(drawn);
    }
}

TEST(FontMetrics, KerningPairsNarrowTheirText) {
    platform::FontMetrics m;
    ASSERT_TRUE(m.load(fontPath(Font::General)));
    // "AV" is kerned in the rounded face; a missed 'kern' table would measure it as A plus V.
    const int apart = m.advance(m.glyph('A')) + m.advance(m.glyph('V'));
    EXPECT_LT(m.kerning(m.glyph('A'), m.glyph('V')), 0);
    const platform::TextMetrics metrics;
    EXPECT_LT(metrics.width(Font::General, "AV"), apart * 10.0 / m.unitsPerEm());
}

TEST(FontMetrics, HangulAndLatinAreMappedAndUnknownCodePointsAreNot) {
    for (Font font : {Font::General, Font::Tiny}) {
        platform::FontMetrics m;
        ASSERT_TRUE(m.load(fontPath(font)));
        EXPECT_NE(m.glyph(U'한'), 0u);
        EXPECT_NE(m.glyph(U'z'), 0u);
        EXPECT_EQ(m.glyph(U'\U0001F600'), 0u);
    }
}

TEST(FontMetrics, DamagedFilesAreRefusedWithoutReadingPastTheirEnd) {
    platform::FontMetrics whole;
    ASSERT_TRUE(whole.load(fontPath(Font::Tiny)));
    std::vector<std::vector<std::uint8_t>> damaged = {{}, {0, 1, 0, 0, 0, 9}};
    // The table directory kept but the tables themselves cut away.
    std::ifstream in(fontPath(Font::Tiny), std::ios::binary);
    std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    damaged.emplace_back(bytes.begin(), bytes.begin() + 400);
    for (auto& bytes : damaged) {
        platform::FontMetrics m;
        EXPECT_FALSE(m.parse(bytes));
        EXPECT_EQ(m.advance(m.glyph('A')), 0);
    }
}

}  // namespace
