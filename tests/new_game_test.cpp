/*
 * Drives the new-game screen through taps, typed text and the back key, and checks the name, the
 * capital mode, the gender and the way out. Most tests build a NewGameScreen, act on it, and read
 * the screen's own fields at once. The name and gender stay in the screen while it is open and
 * reach the dataManager record only when an accepted Finish has faded out. Tests of leaving
 * therefore run 20 more frames before they look at the room and the record. The first two tests
 * check the keyboard's functions alone, without a running game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "front_end/new_game_keyboard.h"
#include "front_end/sys_new_game.h"
#include "front_end/title/sys_intro.h"
#include "front_end/title/sys_load.h"
#include "headless_fixture.h"
#include "platform/utf8.h"
#include "state/data_manager.h"
#include "state/save_files.h"

namespace {

// The new-game screen on a fresh record, faded in.
class NewGameScreen {
  public:
    // The record is made first because data() dereferences it without a check. The sound history
    // is cleared last, so that lastSound() tells only of what the test itself did.
    NewGameScreen() {
        ensureDataManager();
        game.rt->startRoom("roomNewGame");
        game.run(20);
        audio().clearHistory();
    }

    // Looked up afresh at each call, and meant for the time the new-game room is up; after the
    // fade-out the tests read data() and the room's name instead.
    sysNewGame& screen() { return *game.rt->find<sysNewGame>(); }
    dataManager& data() { return *findDataManager(); }
    platform::Audio& audio() { return game.host->audio(); }
    std::string lastSound() {
        const auto& h = audio().history();
        return h.empty() ? "" : h.back();
    }

    // A tap at a place of the layout, which lies lower by the banner strip.
    void tapAt(double x, double y) { game.tap(x, y + screen().layoutOffset()); }
    // Finds the key through its highlight's corner, so the tests need no coordinates of single
    // keys. A failed ASSERT returns from this helper only, and the calling test goes on.
    void tapKey(int key) {
        const auto mark = getKeyHighlight(key);
        ASSERT_TRUE(mark);
        // Shift and Backspace are L-shaped: their lower row is the sure part.
        const bool lShaped = key == kKeyShift || key == kKeyBackspace;
        tapAt(mark->x + 9, mark->y + (lShaped ? 29 : 9));
    }
    // Keys by one character each: a letter (either case), '.', ' ', '\'', '^' Shift, '<'
    // Backspace.
    void typeKeys(const std::string& keys) {
        // The case that lands in the name comes from the screen's capital mode and not from the
        // character given here: "abc" on a fresh screen gives "Abc".
        for (char c : keys) {
            if (c == '^')
                tapKey(kKeyShift);
            else if (c == '<')
                tapKey(kKeyBackspace);
            else
                tapKey(keyForCharacter(c));
        }
    }
    void tapReturn() { tapAt(20, 192); }
    void tapFinish() { tapAt(140, 192); }
    // The room after Finish depends on whether the runtime has the tutorial's story room, so the
    // expected name is worked out here and the tests hold either way.
    std::string finishedRoom() {
        return game.rt->hasRoom("roomTutorialStory") ? "roomTutorialStory" : "roomMain";
    }

    HeadlessGame game;
};

TEST(NewGameTest, KeyCodesSpellTheirCharacters) {
    struct Case {
        int code;
        const char* text;
    };
    // A small letter's code is its capital's plus 30: 0 is "A" and 30 is "a". The gap between the
    // alphabets, checked at its ends 26 and 29, spells nothing, and neither do the codes past the
    // signs or below zero.
    for (const Case& c :
         {Case{0, "A"}, Case{25, "Z"}, Case{30, "a"}, Case{55, "z"}, Case{60, "."}, Case{61, " "},
          Case{62, "'"}, Case{26, ""}, Case{29, ""}, Case{56, ""}, Case{63, ""}, Case{-1, ""}})
        EXPECT_EQ(keyToString(c.code), c.text) << c.code;
}

TEST(NewGameTest, KeyboardAreasFollowTheLayout) {
    struct Case {
        double x, y;
        int key;
    };
    // These are layout coordinates, without the banner offset that tapAt adds. Letters stand seven
    // to a row and 20 apart both ways, so (140, 124) is row 2, column 6, counted from 0: 2 * 7 + 6
    // = 20. The fourth row holds only 21 to 25, between Shift and Backspace. The kNoKey points are
    // the gap between two keys, then above, left of and below the keyboard.
    for (const Case& c :
         {Case{20, 84, 0}, Case{140, 84, 6}, Case{20, 104, 7}, Case{140, 124, 20},
          Case{40, 144, 21}, Case{120, 144, 25}, Case{20, 144, kKeyShift}, Case{35, 164, kKeyShift},
          Case{20, 154, kKeyShift},  // the seam inside the L
          Case{50, 164, kKeyPeriod}, Case{80, 164, kKeySpace}, Case{110, 164, kKeyApostrophe},
          Case{140, 144, kKeyBackspace}, Case{125, 164, kKeyBackspace}, Case{30, 84, kNoKey},
          Case{20, 74, kNoKey}, Case{5, 84, kNoKey}, Case{80, 180, kNoKey}})
        EXPECT_EQ(getKeyboardKeyAt(c.x, c.y), c.key) << c.x << "," << c.y;
}

TEST(NewGameTest, CapitalModeFollowsLettersSpacesShiftAndBackspace) {
    struct Case {
        const char* keys;
        const char* name;
        int isLarge;
        const char* sound;
    };
    // Capital mode is on at the start, a letter ends it, a space turns it on, Shift flips it and
    // '.' leaves it alone. After Backspace it follows what remains: in "a b<" the B goes, "A "
    // ends in a space, and the mode is on again, while "ab<" leaves "A" and the mode off.
    for (const Case& c : {
             Case{"abc", "Abc", 0, "sfxTab"},
             Case{"ab c", "Ab C", 0, "sfxTab"},
             Case{"ab ", "Ab ", 1, "sfxTab"},
             Case{"^a", "a", 0, "sfxTab"},
             Case{"a^bc", "ABc", 0, "sfxTab"},
             Case{"^", "", 0, "sfxTab"},
             Case{".a", ".A", 0, "sfxTab"},
             Case{"<", "", 1, "sfxDisabled"},
             Case{"ab<", "A", 0, "sfxTab"},
             Case{"a b<", "A ", 1, "sfxTab"},
             Case{"a<", "", 1, "sfxTab"},
             Case{"  ", "  ", 1, "sfxTab"},
         }) {
        // A new screen for each case, so that neither the name nor the capital mode carries over
        // from the one before.
        NewGameScreen ng;
        ng.typeKeys(c.keys);
        EXPECT_EQ(ng.screen().stringName, c.name) << c.keys;
        EXPECT_EQ(ng.screen().isLarge, c.isLarge) << c.keys;
        EXPECT_EQ(ng.lastSound(), c.sound) << c.keys;
    }
}

TEST(NewGameTest, NameIsLimitedByItsDrawnWidth) {
    NewGameScreen ng;
    auto width = [&](const std::string& s) {
        return ng.game.host->graphics().textWidth(platform::Font::General, s);
    };
    // Capital Ws, the widest letter, until one is refused.
    ng.typeKeys("w");
    // Starts at 1 for the W just typed, which needed no Shift because a fresh screen is in capital
    // mode. The loop breaks before the count goes up for a refused letter, so accepted equals the
    // number of Ws in the name. The bound of 30 ends the loop even if no letter is ever refused.
    int accepted = 1;
    for (; accepted < 30; ++accepted) {
        const std::string before = ng.screen().stringName;
        ng.typeKeys("^w");
        if (ng.screen().stringName == before) break;
    }
    const std::string full = ng.screen().stringName;
    EXPECT_EQ(full, std::string(accepted, 'W'));
    EXPECT_EQ(ng.lastSound(), "sfxDisabled");
    // The two checks hold the limit from both sides: the name may be as wide as kNameWidth, and
    // one more W would pass it.
    EXPECT_LE(width(full), sysNewGame::kNameWidth);
    EXPECT_GT(width(full + "W"), sysNewGame::kNameWidth);
    // The refused letter still ended capital mode.
    EXPECT_EQ(ng.screen().isLarge, 0);
    // A narrower sign still fits.
    ASSERT_LE(width(full + "."), sysNewGame::kNameWidth);
    ng.typeKeys(".");
    EXPECT_EQ(ng.screen().stringName, full + ".");
    EXPECT_EQ(ng.lastSound(), "sfxTab");
}

TEST(NewGameTest, GenderButtonsPickTheFigure) {
    NewGameScreen ng;
    EXPECT_EQ(ng.screen().gender, "MALE");
    struct Case {
        double x;
        const char* gender;
    };
    // MALE comes last because it is also the starting value; tapped first, it would pass even if
    // the button did nothing.
    for (const Case& c : {Case{120, "FEMALE"}, Case{105, "FEMALE"}, Case{90, "MALE"}}) {
        ng.tapAt(c.x, 38);
        EXPECT_EQ(ng.screen().gender, c.gender) << c.x;
    }
}

TEST(NewGameTest, FinishWritesNameAndGenderOnlyOnceFadedOut) {
    NewGameScreen ng;
    // With an empty name Finish is refused: it gives the disabled sound and starts no fade.
    ng.tapFinish();
    EXPECT_EQ(ng.lastSound(), "sfxDisabled");
    EXPECT_EQ(ng.screen().isFinished, 0);
    ng.typeKeys("ann");
    ng.tapAt(120, 38);
    ng.tapFinish();
    EXPECT_EQ(ng.screen().isFinished, 1);
    // Once Finish is accepted the name is settled: keys during the fade-out change nothing.
    ng.typeKeys("a");
    // Accepting Finish only sets isFinished. The record keeps its default name until the fade has
    // run out, which the 20 frames below allow for.
    EXPECT_EQ(ng.data().stringName, "Default Name");
    ng.game.run(20);
    EXPECT_EQ(ng.game.rt->roomName(), ng.finishedRoom());
    EXPECT_EQ(ng.data().stringName, "Ann");
    EXPECT_EQ(ng.data().gender, "FEMALE");
    EXPECT_FALSE(ng.audio().isPlaying("bgmNewGame"));
}

// Once Finish is accepted, nothing typed, tapped or pressed during the fade changes the name
// or the way out.
TEST(NewGameTest, TheNameIsSettledOnceFinishIsAccepted) {
    struct Case {
        const char* what;
        std::function<void(NewGameScreen&)> act;
    };
    const Case cases[] = {
        {"a letter key", [](NewGameScreen& ng) { ng.typeKeys("x"); }},
        {"Backspace", [](NewGameScreen& ng) { ng.typeKeys("<<<"); }},
        {"a hardware key",
         [](NewGameScreen& ng) {
             platform::FrameInput in;
             in.texts.emplace_back("z");
             ng.game.frame(in);
         }},
        {"the back key",
         [](NewGameScreen& ng) { ng.game.frame(HeadlessGame::key(platform::Key::Back)); }},
        {"Return", [](NewGameScreen& ng) { ng.tapReturn(); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        NewGameScreen ng;
        ng.typeKeys("ann");
        ng.tapFinish();
        ASSERT_EQ(ng.screen().isFinished, 1);
        k.act(ng);
        EXPECT_EQ(ng.screen().stringName, "Ann");
        // isReturning has to stay 0, since a return leads to roomIntro instead of the room after
        // Finish.
        EXPECT_EQ(ng.screen().isReturning, 0);
        ng.game.run(20);
        EXPECT_EQ(ng.game.rt->roomName(), ng.finishedRoom());
        EXPECT_EQ(ng.data().stringName, "Ann");
    }
}

TEST(NewGameTest, ANewGameAfterDeletingTheSaveStartsFromTheNewGameValues) {
    HeadlessGame game;
    dataManager& old = ensureDataManager();
    // Values unlike those of a new game go into both files, and the record is then destroyed, so
    // that leftovers from the old game would show at the end. The reference old is not used after
    // destroy().
    old.currency = 900;
    old.position = 6;
    old.foodSupply.fill(3);
    old.language = 1;
    saveDataManagerIni();
    saveSettingManagerIni();
    old.destroy();
    game.rt->startRoom("roomIntro");
    game.run(1);
    game.runUntilInputTaken();
    game.tap(80, 120);
    game.run(40);
    const sysLoad& load = *game.rt->find<sysIntro>()->childLoad;
    // The centre is copied out because the load panel's three buttons are tapped relative to it,
    // the last tap being the one that leaves the room.
    const double cx = load.centreX(), cy = load.centreY();
    game.tap(cx + 34, cy + 37);                                // Delete
    game.tap(60, std::round(game.rt->roomHeight() / 2) + 24);  // Yes
    game.tap(cx, cy + 37);                                     // New game
    game.run(21);
    ASSERT_EQ(game.rt->roomName(), "roomNewGame");
    game.run(20);
    // This test taps through the game directly, so it adds the banner offset that
    // NewGameScreen::tapAt would add.
    const double dy = game.rt->find<sysNewGame>()->layoutOffset();
    platform::FrameInput typed;
    typed.texts.push_back("Mo");
    game.frame(typed);
    game.tap(120, 38 + dy);   // Female
    game.tap(140, 192 + dy);  // Finish
    game.run(21);
    const dataManager& data = *findDataManager();
    // Exactly one record may exist: the new game must not leave a second one beside it.
    EXPECT_EQ(game.rt->all<dataManager>().size(), 1u);
    EXPECT_EQ(data.stringName, "Mo");
    EXPECT_EQ(data.gender, "FEMALE");
    EXPECT_EQ(data.currency, 0);
    EXPECT_EQ(data.position, 0);
    EXPECT_EQ(data.foodSupply, (std::array<int, 9>{8, 8, 8, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(data.dateGetRewards, -1);
    // The language set before the deletion survives it, unlike the currency, position and food,
    // which are back at their starting values.
    EXPECT_EQ(data.language, 1);
    EXPECT_FALSE(game.storage->exists(kSaveFileName)) << "nothing is saved on the way";
}

TEST(NewGameTest, ReturnAndBackKeyLeaveTheRecordAsItWas) {
    enum class Leave { Return, BackKey, ReturnThenFinish };
    for (const Leave how : {Leave::Return, Leave::BackKey, Leave::ReturnThenFinish}) {
        NewGameScreen ng;
        ng.typeKeys("bo");
        ng.tapAt(120, 38);
        if (how == Leave::BackKey)
            ng.game.frame(HeadlessGame::key(platform::Key::Back));
        else
            ng.tapReturn();
        // The reverse of a settled Finish: once Return is accepted, Finish no longer changes the
        // way out, although a name has been typed.
        if (how == Leave::ReturnThenFinish) ng.tapFinish();
        EXPECT_EQ(ng.screen().isReturning, 1);
        ng.game.run(20);
        EXPECT_EQ(ng.game.rt->roomName(), "roomIntro");
        EXPECT_EQ(ng.data().stringName, "Default Name");
        EXPECT_EQ(ng.data().gender, "MALE");
    }
}

TEST(NewGameTest, HardwareKeyboardTypesThroughTheSameKeys) {
    NewGameScreen ng;
    platform::FrameInput in;
    // All the characters arrive in one frame. The typed case counts here, so the d after the space
    // stays small, and '!' has no key and is dropped.
    in.texts.push_back("Jo d'Arc!");
    ng.game.frame(in);
    EXPECT_EQ(ng.screen().stringName, "Jo d'Arc");
    // The last key taken is c, as the dropped '!' leaves no trace.
    EXPECT_EQ(ng.screen().character, keyForCharacter('c'));
    EXPECT_EQ(ng.screen().isLarge, 0);
}

// A Korean name typed on a physical keyboard through an input method: each syllable is shown
// underlined while it is composed, joins the name when committed, and the width limit holds.
TEST(NewGameTest, AnInputMethodTypesAKoreanName) {
    NewGameScreen ng;
    auto compose = [&](std::string text) {
        platform::FrameInput in;
        in.composition = std::move(text);
        return in;
    };
    // The committed text and an empty composition come in the same frame, so the finished syllable
    // is not shown a second time as one still being composed.
    auto commit = [&](std::string text) {
        platform::FrameInput in;
        in.texts.push_back(std::move(text));
        in.composition = std::string();
        return in;
    };
    // Draws one frame while recording it and returns the name line with whether an underline was
    // drawn, known by a fill less than 1 high. The empty input of that frame does not end a
    // composition. Recording is switched off before returning because drawn is a local that the
    // graphics would otherwise still point to.
    auto shownName = [&] {
        std::vector<platform::DrawnItem> drawn;
        ng.game.host->graphics().recordDrawing(&drawn);
        ng.game.frame({}, true);
        ng.game.host->graphics().recordDrawing(nullptr);
        std::string line;
        bool underlined = false;
        for (const auto& item : drawn) {
            if (item.kind == platform::DrawnItem::Kind::Text && item.what.starts_with("김"))
                line = item.what;
            if (item.kind == platform::DrawnItem::Kind::Fill && item.bounds.height() < 1)
                underlined = true;
        }
        return std::make_pair(line, underlined);
    };

    // Three stages of one syllable, each replacing the last; none of them enters stringName before
    // the commit.
    for (const char* step : {"ㄱ", "기", "김"}) ng.game.frame(compose(step));
    EXPECT_EQ(ng.screen().stringName, "");
    EXPECT_EQ(shownName(), std::make_pair(std::string("김"), true));
    ng.game.frame(commit("김"));
    ng.game.frame(compose("ㅊ"));
    ng.game.frame(compose("치"));
    EXPECT_EQ(ng.screen().stringName, "김");
    EXPECT_EQ(shownName(), std::make_pair(std::string("김치"), true));
    // The physical Backspace belongs to the input method while it composes.
    ng.game.frame(HeadlessGame::key(platform::Key::Backspace));
    EXPECT_EQ(ng.screen().stringName, "김");
    ng.game.frame(commit("치"));
    EXPECT_EQ(ng.screen().stringName, "김치");
    EXPECT_EQ(shownName(), std::make_pair(std::string("김치"), false));
    EXPECT_EQ(ng.lastSound(), "sfxTab");

    // Syllables past the width limit are refused, as letters are.
    std::string before;
    // Ends when a commit leaves the name as it was, which means that it was refused; before then
    // equals the full name. Ten tries bound the loop.
    for (int i = 0; i < 10 && before != ng.screen().stringName; ++i) {
        before = ng.screen().stringName;
        ng.game.frame(commit("찌"));
    }
    EXPECT_EQ(ng.lastSound(), "sfxDisabled");
    EXPECT_LE(ng.game.host->graphics().textWidth(platform::Font::General, ng.screen().stringName),
              sysNewGame::kNameWidth);
    // With nothing being composed, Backspace acts on the name and takes off one whole character,
    // not one of the several bytes that a syllable has in UTF-8.
    ng.game.frame(HeadlessGame::key(platform::Key::Backspace));
    EXPECT_EQ(ng.screen().stringName,
              platform::utf8Prefix(before, platform::utf8Length(before) - 1));
    // The deleted syllable made room for this one, and the '!' before it, which has no key, causes
    // no refusal sound.
    ng.game.frame(commit("!한"));
    EXPECT_EQ(ng.lastSound(), "sfxTab");
}

}  // namespace
