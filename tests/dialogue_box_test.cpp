/*
 * Checks dialogue text that types itself out, from the bare typewriter up to whole dialogue
 * objects and the breaking of lines into rows. The typewriter gains 0.4 characters per frame and
 * reports when a character should blip. A dialogue object asks its owner panel for city, quest and
 * open state, feeds the matching line to the typewriter, and on a release either completes the
 * line or goes on to the next one. The objects run in a headless game, where tests count frames,
 * shown characters and blip sounds. The last test lays out the full set of lines with the widest
 * possible player name.
 */
#include "text/dialogue/dialogue_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "headless_fixture.h"
#include "progress/quests/gui_in_game_pop_up_quest.h"
#include "state/data_manager.h"
#include "text/dialogue/dialogue_owner.h"
#include "text/dialogue/dialogue_quest.h"
#include "text/dialogue/dialogue_store.h"
#include "text/dialogue/dialogue_typewriter.h"
#include "text/dialogue/dialogue_typing.h"
#include "text/dialogue/gui_in_game_dialogue_quest.h"
#include "text/dialogue/gui_main_dialogue_quest.h"
#include "text/dialogue/gui_main_dialogue_store.h"
#include "text/text_catalog.h"

namespace {

// Stands in for the store and the quest panel, which own their dialogues.
class FakePanel : public platform::Instance, public DialogueOwner {
  public:
    // The dialogue reads the panel through these getters while it runs, so a test can change the
    // public fields between frames and see the effect.
    int dialogueOwnerEnabled() const override { return enabled; }
    int dialogueCityNumber() const override { return cityNumber; }
    int dialogueQuestType() const override { return questType; }
    int dialogueQuestNumber() const override { return questNumber; }
    // As the panels do: opened by a release (of the button that shows them).
    void onTouchReleased(double, double) override {
        if (openOnRelease) enabled = 1;
    }

    // Off by default, so a tap on a closed panel leaves it closed.
    bool openOnRelease = false;

    int enabled = 1;
    int cityNumber = 0;
    int questType = 0;
    int questNumber = 0;
};

// Frames a typewriter runs until `line` is whole, and the characters that blipped.
struct TypingRun {
    int frames = 0;
    std::u32string blips;
};

// Types the line twice: the first pass counts the frames, then after a reset the second collects
// the characters that blip.
TypingRun typeOut(std::string_view line) {
    DialogueTypewriter typing;
    TypingRun run;
    // The first step is forced, since the typewriter learns about its line only by being stepped.
    // The limit of 1000 ends the loop should a line never finish.
    while (run.frames < 1000 && (run.frames == 0 || typing.isTyping())) {
        typing.stepTypewriter(line);
        ++run.frames;
    }
    typing.resetTypewriter();
    // Five frames beyond the end would expose blips that come after the line is whole.
    for (int frame = 0; frame < run.frames + 5; ++frame) {
        // The decision is about the character before the newest counted one, so its index is
        // currentTextPos - 2.
        if (typing.stepTypewriter(line)) run.blips += characterAt(line, typing.currentTextPos - 2);
    }
    return run;
}

TEST(DialogueTypewriter, ShowsFourTenthsOfACharacterPerFrame) {
    struct Case {
        int length, framesToWhole;
    };
    // Length divided by 0.4, rounded up: 10 characters take 25 frames, and a single one needs 2.5,
    // so 3.
    for (const Case c : {Case{10, 25}, Case{50, 125}, Case{1, 3}}) {
        const std::string line(static_cast<std::size_t>(c.length), 'a');
        DialogueTypewriter typing;
        for (int frame = 1; frame <= c.framesToWhole; ++frame) {
            typing.stepTypewriter(line);
            // The integer form of 0.4 x frame rounded down: frame 4 gives 8 / 5 = 1, frame 5 gives
            // 2.
            EXPECT_EQ(typing.shownCharacters(), frame * 2 / 5) << c.length << " frame " << frame;
            EXPECT_EQ(typing.isTyping(), frame < c.framesToWhole) << c.length << " " << frame;
        }
    }
    // Korean syllables are three bytes but one character each.
    EXPECT_EQ(typeOut("가나다라마바사아자차").frames, 25);
}

TEST(DialogueTypewriter, BlipsForSoundingCharactersOnly) {
    // Every character but the final blank gets its decision once the next one is counted.
    EXPECT_EQ(typeOut("a?# .,!>:;()b ").blips, U"a?#b");
    EXPECT_EQ(typeOut("게임 저장! ").blips, U"게임저장");
    EXPECT_EQ(typeOut("Hi. ").blips, U"Hi");
}

TEST(DialogueTypewriter, FinishAndReset) {
    DialogueTypewriter typing;
    // One step makes the line's length known, which finishing needs in order to jump to the end.
    typing.stepTypewriter("hello ");
    typing.finishTypewriter();
    // The trailing blank counts as a shown character, hence 6 and not 5.
    EXPECT_EQ(typing.shownCharacters(), 6);
    EXPECT_FALSE(typing.isTyping());
    EXPECT_FALSE(typing.stepTypewriter("hello "));  // a finished line makes no more sound
    typing.resetTypewriter();
    EXPECT_EQ(typing.characterNum, 0);
    EXPECT_EQ(typing.lengthDialogue, 0);
    EXPECT_EQ(typing.currentTextPos, 0);
}

class DialogueObjects : public ::testing::Test {
  protected:
    void SetUp() override {
        // Name and language are fixed here, because the expected lines are fetched with the same
        // name.
        data = &ensureDataManager();
        data->stringName = "Robin";
        data->language = kLanguageEnglish;
    }

    template <class Dialogue, class Owner>
    Dialogue& make(Owner& owner) {
        auto& dialogue = game.rt->create<Dialogue>();
        // The owner is linked before a frame runs, so the dialogue has a panel to ask from its
        // first step on.
        dialogue.parentsSystem = &owner;
        return dialogue;
    }
    // A touch anywhere: the press frame, then the release frame.
    void tap() { game.tap(80, 20); }
    // Counts over the whole history. Tests compare two counts to show that nothing blipped in
    // between.
    int blips() const {
        const auto& played = game.host->audio().history();
        return static_cast<int>(std::ranges::count(played, std::string("sfxDialogue")));
    }

    HeadlessGame game;
    dataManager* data = nullptr;
};

TEST_F(DialogueObjects, StoreTypesTheKeepersGreetingAndShowsItWholeOnRelease) {
    auto& store = game.rt->create<FakePanel>();
    store.cityNumber = 6;
    auto& dialogue = make<guiMainDialogueStore>(store);
    const std::string line = getDialogueStore(6, "Robin");
    game.run(10, true);
    EXPECT_EQ(dialogue.lengthDialogue, countCharacters(line));
    // Ten frames at 0.4 make 4 characters.
    EXPECT_EQ(dialogue.shownCharacters(), 4);
    EXPECT_GT(blips(), 0);
    tap();
    EXPECT_EQ(dialogue.shownCharacters(), countCharacters(line));
    // From here the line is whole and the store has no further one, so neither time nor another
    // tap may change the text or add a sound.
    const int soundsSoFar = blips();
    game.run(10);
    tap();
    EXPECT_EQ(dialogue.shownCharacters(), countCharacters(line));
    EXPECT_EQ(blips(), soundsSoFar);
}

TEST_F(DialogueObjects, LanguageSwitchContinuesTheCountOnTheOtherLine) {
    auto& store = game.rt->create<FakePanel>();
    auto& dialogue = make<guiMainDialogueStore>(store);
    game.run(50);
    // 50 frames x 0.4 = 20 characters.
    EXPECT_EQ(dialogue.shownCharacters(), 20);
    data->language = kLanguageKorean;
    game.run(1);
    EXPECT_EQ(dialogue.lengthDialogue, countCharacters(getDialogueStoreKorean(0, "Robin")));
    // The count carries over and just gains this frame's 0.4, so the new language does not start
    // typing again from nothing.
    EXPECT_DOUBLE_EQ(dialogue.characterNum, 20.4);
    // A line shorter than what is already shown is simply whole.
    data->language = kLanguageEnglish;
    store.cityNumber = 3;
    // Forced well past the end of the new line to reach the case of more characters counted than
    // the line has.
    dialogue.characterNum = 100;
    game.run(1);
    EXPECT_FALSE(dialogue.isTyping());
}

TEST_F(DialogueObjects, MainQuestWalksThroughTheMentorsLines) {
    auto& panel = game.rt->create<FakePanel>();
    panel.questNumber = 3;  // three lines
    auto& dialogue = make<guiMainDialogueQuest>(panel);
    game.run(5);
    tap();  // still typing: only completes line 0
    EXPECT_EQ(dialogue.dialogueNumber, 0);
    EXPECT_FALSE(dialogue.isTyping());
    // Three lines have the numbers 0 to 2. Once the last is reached, further taps stay on 2.
    for (const int next : {1, 2, 2, 2}) {
        tap();
        EXPECT_EQ(dialogue.dialogueNumber, next);
        // 300 frames allow up to 120 characters, so the line is whole and the next tap moves on
        // instead of completing it.
        game.run(300);
        EXPECT_EQ(dialogue.lengthDialogue, countCharacters(getDialogueQuest(0, 3, next, "Robin")));
        EXPECT_FALSE(dialogue.isTyping());
    }
}

TEST_F(DialogueObjects, ClosedOwnerStopsTheDialogueAndResetStartsAfresh) {
    auto& panel = game.rt->create<FakePanel>();
    panel.questNumber = 2;
    auto& dialogue = make<guiMainDialogueQuest>(panel);
    game.run(300);
    tap();
    EXPECT_EQ(dialogue.dialogueNumber, 1);
    game.run(20);
    // The panel closes and resets its dialogue; nothing moves while it is closed.
    panel.enabled = 0;
    dialogue.resetDialogue();
    const int soundsSoFar = blips();
    game.run(20);
    // Tapped while closed: a dialogue that still listened would complete or advance its line.
    tap();
    EXPECT_EQ(dialogue.characterNum, 0);
    EXPECT_EQ(dialogue.lengthDialogue, 0);
    EXPECT_EQ(dialogue.currentTextPos, 0);
    EXPECT_EQ(dialogue.dialogueNumber, 0);
    EXPECT_EQ(blips(), soundsSoFar);
    // Reopened: line 0 types from the start; the release that opens the panel is the panel's.
    panel.openOnRelease = true;
    tap();
    EXPECT_EQ(panel.enabled, 1);
    // One step's worth: the press frame finds the panel closed, the release frame opens it and
    // types once. Had the dialogue taken that release too, the line would already be whole.
    EXPECT_DOUBLE_EQ(dialogue.characterNum, 0.4);
    game.run(2);
    // Two more frames bring 0.4 to 1.2, which shows one character.
    EXPECT_EQ(dialogue.shownCharacters(), 1);
    EXPECT_EQ(dialogue.lengthDialogue, countCharacters(getDialogueQuest(0, 2, 0, "Robin")));
}

TEST_F(DialogueObjects, SubQuestsAreToldByTheKeeperOfTheirCity) {
    // On the main screen and in the business day's offer alike.
    auto& panel = game.rt->create<FakePanel>();
    panel.questType = 1;
    panel.questNumber = 16;
    auto& mainDialogue = make<guiMainDialogueQuest>(panel);
    // The business day's real pop-up serves as owner here, so its own answers to the dialogue are
    // tested as well.
    auto& offer = game.rt->create<guiInGamePopUpQuest>();
    offer.enabled = 1;
    offer.questType = 1;
    offer.questNumber = 16;
    auto& inGame = make<guiInGameDialogueQuest>(offer);
    const int length = countCharacters(getDialogueQuest(1, 16, 0, "Robin"));
    game.run(5, true);
    // One tap reaches both dialogues. Five frames had typed just 2 characters, so its release
    // completes each of them.
    tap();
    for (guiMainDialogue* dialogue :
         {static_cast<guiMainDialogue*>(&mainDialogue), static_cast<guiMainDialogue*>(&inGame)}) {
        EXPECT_EQ(dialogue->lengthDialogue, length);
        EXPECT_EQ(dialogue->shownCharacters(), length);
        EXPECT_EQ(dialogue->dialogueNumber, 0);
    }
    tap();  // a sub quest has one line: nothing more happens
    EXPECT_EQ(mainDialogue.dialogueNumber, 0);
    EXPECT_NE(getDialogueQuest(1, 16, 0, "Robin").find("Salmon"), std::string::npos);
}

// A hash forces a new row and is not drawn, but keeps its place in the count: three syllables take
// 0 to 2, the hash 3, so the second row starts at 4.
TEST_F(DialogueObjects, LayoutBreaksAtHashAndKeepsCharacterPositions) {
    const auto rows = layoutDialogueText("게임을#저장할까요? ", 150);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].text, "게임을");
    EXPECT_EQ(rows[0].firstCharacter, 0);
    EXPECT_EQ(rows[1].text, "저장할까요? ");
    EXPECT_EQ(rows[1].firstCharacter, 4);
    // A wrapped row starts after the blank it was broken at.
    const std::string line = "one two three four five six seven eight nine ten eleven ";
    const auto wrapped = layoutDialogueText(line, 60);
    ASSERT_GT(wrapped.size(), 1U);
    for (const auto& row : wrapped) {
        // The text is plain ASCII, so character positions are also byte positions and can be used
        // with substr.
        EXPECT_EQ(line.substr(static_cast<std::size_t>(row.firstCharacter), row.text.size()),
                  row.text);
    }
}

// The widest name the new-game keyboard lets through (64 units in the general font), as one
// word, so that it cannot be broken.
std::string widestPlayerName(const platform::Graphics& gfx) {
    std::string widest;
    // Tries upper and lower case, skipping the signs that lie between Z and a in the character
    // set. Each letter is repeated until one more would pass 64 units, and the widest result wins;
    // on a tie the earlier letter stays.
    for (char letter = 'A'; letter <= 'z'; ++letter) {
        if (letter > 'Z' && letter < 'a') continue;
        std::string name;
        while (gfx.textWidth(platform::Font::General, name + letter) <= 64) name += letter;
        if (gfx.textWidth(platform::Font::General, name) >
            gfx.textWidth(platform::Font::General, widest))
            widest = name;
    }
    return widest;
}

TEST_F(DialogueObjects, EveryLineFitsTheBoxWithTheWidestName) {
    constexpr double kRoomWidth = 160;
    const std::string name = widestPlayerName(game.host->graphics());
    // Makes sure the name is long enough to be a real test; a very short one would let the check
    // below pass too easily.
    ASSERT_GE(name.size(), 5U);
    for (const auto& entry : getAllDialogueLines(name)) {
        // Rows are broken at the room width less the text margin, and a line that needs more rows
        // than the box holds fails with its table, key and language.
        const auto rows = layoutDialogueText(entry.text, kRoomWidth - kDialogueTextMargin);
        EXPECT_LE(rows.size(), static_cast<std::size_t>(kDialogueBoxLines))
            << entry.table << " " << entry.key << "/" << entry.line << " language "
            << entry.language << ": " << entry.text;
    }
}

}  // namespace
