#include <gtest/gtest.h>

#include <string>

#include "headless_fixture.h"
#include "platform/utf8.h"
#include "state/data_manager.h"
#include "state/player_name.h"
#include "state/save_files.h"

namespace {

using platform::Font;

double width(HeadlessGame& game, const std::string& text) {
    return game.host->graphics().textWidth(Font::General, text);
}

// A word far wider than any line is cut into lines that each take as much as fits.
TEST(TextLayout, ALongWordFillsEveryLineAsFarAsItFits) {
    HeadlessGame game;
    std::string word;
    for (int i = 0; i < 1024; ++i) word += (i % 3 == 0) ? "W" : (i % 3 == 1 ? "i" : "김");
    for (const double wrap : {100.0, 37.5, 3.0}) {
        const auto lines = game.host->graphics().layoutLines(Font::General, word, wrap);
        std::string joined;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            joined += lines[n];
            ASSERT_FALSE(lines[n].empty());
            const bool single = platform::utf8Length(lines[n]) == 1;
            EXPECT_TRUE(width(game, lines[n]) <= wrap || single) << wrap << " line " << n;
            if (n + 1 < lines.size()) {
                // One more code point of the next line would not have fitted.
                const std::string more = lines[n] + platform::utf8Prefix(lines[n + 1], 1);
                EXPECT_GT(width(game, more), wrap) << wrap << " line " << n;
            }
        }
        EXPECT_EQ(joined, word) << wrap;
    }
}

// The same text at the same width gives the same lines from the kept layout; another width
// lays it out afresh.
TEST(TextLayout, AKeptLayoutFollowsTheWidth) {
    HeadlessGame game;
    auto& g = game.host->graphics();
    const std::string text = "Sell fifty skewers in Hernovah before the snow comes";
    const auto wide = g.layoutLines(Font::General, text, 120);
    const auto narrow = g.layoutLines(Font::General, text, 50);
    EXPECT_LT(wide.size(), narrow.size());
    EXPECT_EQ(g.layoutLines(Font::General, text, 120), wide);
    EXPECT_EQ(g.layoutLines(Font::General, text, 50), narrow);
    EXPECT_EQ(g.layoutLines(Font::General, text + " now", 120).back().ends_with("now"), true);
}

std::string repeated(const std::string& piece, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += piece;
    return s;
}

struct OddName {
    const char* what;
    std::string stored;  // as it stands between the quotes in the save
    std::string loaded;  // empty: cut to the keyboard's width, checked below
};

class OddNames : public ::testing::TestWithParam<OddName> {};

// A hand-edited save may hold any name; it loads as one line the keyboard could have typed,
// and the title's load panel draws it.
TEST_P(OddNames, LoadOnOneLineWithinTheKeyboardWidth) {
    HeadlessGame game;
    dataManager& d = ensureDataManager();
    game.storage->writeAtomic(kSaveFileName, "[CharacterSetting]\nstringName = \"" +
                                                 GetParam().stored + "\"\ngender = MALE\n");
    ASSERT_EQ(loadDataManagerIni(), 0);
    const std::string& name = d.stringName;
    if (!GetParam().loaded.empty()) {
        EXPECT_EQ(name, GetParam().loaded);
    }
    EXPECT_LE(width(game, name), kPlayerNameWidth);
    EXPECT_EQ(name.find('\n'), std::string::npos);
    EXPECT_EQ(game.host->graphics().layoutLines(Font::General, name, -1).size(), 1u);
    // Cut to the limit: one more code point of the stored name would not have fitted.
    if (GetParam().loaded.empty()) {
        const std::string more =
            platform::utf8Prefix(GetParam().stored, platform::utf8Length(name) + 1);
        EXPECT_GT(width(game, more), kPlayerNameWidth);
        EXPECT_EQ(GetParam().stored.rfind(name, 0), 0u);
    }
    game.rt->startRoom("roomIntro");
    game.run(1);
    game.tap(80, 120);
    game.run(40, true);
    EXPECT_EQ(findDataManager()->stringName, name);
}

INSTANTIATE_TEST_SUITE_P(FromAHandEditedSave, OddNames,
                         ::testing::Values(OddName{"typed", "Tarrow Mere", "Tarrow Mere"},
                                           OddName{"korean", "김치 볶음", "김치 볶음"},
                                           OddName{"lineBreak", "Ann\\nBee", "Ann?Bee"},
                                           OddName{"emoji", "Jo\xF0\x9F\x98\x80y", "Jo?y"},
                                           OddName{"brokenUtf8", "Jo\xFF\xC3", "Jo??"},
                                           OddName{"longWord", std::string(4096, 'W'), ""},
                                           OddName{"longKorean", repeated("김", 1500), ""}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
