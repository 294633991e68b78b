/*
 * Follows quests from their targets, through the counting of progress, to the reward. The first
 * tests call the counting functions on the data record, either directly or by letting a frame run
 * in an otherwise empty room. The later ones open the real main screen, tap the quest icons and
 * panel buttons, and compare the record, the panels and popUpState afterwards. Main quests read
 * from the game's state are measured anew each frame, while sales and sub quests grow only when
 * their check function is called.
 */
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <functional>
#include <string>

#include "front_end/room_names.h"
#include "main_screen_fixture.h"
#include "progress/quests/gui_main_pop_up_quest.h"
#include "progress/quests/gui_main_pop_up_reward.h"
#include "progress/quests/main_quest_checks.h"
#include "progress/quests/quest_panel_layout.h"
#include "progress/quests/quest_targets.h"
#include "progress/quests/sub_quest_checks.h"
#include "text/dialogue/dialogue_quest.h"
#include "text/dialogue/gui_main_dialogue_quest.h"
#include "world_map/main_controls.h"

namespace {

TEST(QuestTargets, MainChainAndSubQuests) {
    // The index is the quest number. Entry 12 is the end of the chain, which has no target of its
    // own and gives -1.
    const std::array<int, 13> main{0, 1, 1, 50, 4, 2, 6, 3, 1, 16, 9, 6, -1};
    for (int quest = 0; quest <= 12; ++quest) {
        EXPECT_EQ(getTargetValueQuest(kQuestMain, quest), main[quest]) << quest;
        // The mentor says as many lines as the dialogue holds for the quest.
        EXPECT_EQ(getMainQuestDialogueLimit(kQuestMain, quest),
                  getDialogueQuestLineCount(kQuestMain, quest) - 1)
            << quest;
    }
    // Both ends of each range are tested: sub quests 0 to 8 ask for 50, and 9 to 17 ask for 25.
    for (int quest : {0, 8}) EXPECT_EQ(getTargetValueQuest(kQuestSub, quest), 50);
    for (int quest : {9, 17}) EXPECT_EQ(getTargetValueQuest(kQuestSub, quest), 25);
    // The limit is the index of the last line, not the number of lines, so 0 means a single line.
    EXPECT_EQ(getMainQuestDialogueLimit(kQuestSub, 4), 0);
    EXPECT_EQ(getRewardCurrency(), 200);
}

// The record in a room of its own; each frame it re-reads the state-based main quests.
class QuestRecord : public ::testing::Test {
  protected:
    QuestRecord() : data(ensureDataManager()) {
        // The room's set-up function is empty, so no main screen objects are there to change the
        // record between frames.
        game.rt->registerRoom(kRoomMain, [](platform::Runtime&) {});
        game.rt->startRoom(kRoomMain);
    }
    // game is declared before data because members are built in this order: the runtime has to
    // exist when ensureDataManager() is called for the reference.
    HeadlessGame game;
    dataManager& data;
};

struct MeasureCase {
    int quest;
    std::function<void(dataManager&)> set;
    double progress;
};

TEST_F(QuestRecord, StateBasedMainQuestsFollowTheRecordEveryFrame) {
    // The values sit on the edges of what counts. For quest 7, level 1 is left out and the levels
    // 2, 3 and 2 make 3. For quest 8, a reputation of 74.5 is left out and 75 counts; quest 11
    // finds six cities at 75 or more and passes over the 74.
    const MeasureCase cases[] = {
        {4,
         [](dataManager& d) {
             // Four of the five upgrades are above zero, yet the measure is 3, so it is not a
             // plain count of the upgrades that were bought.
             d.upgradeState = {4, 1, 0, 3, 2};
         },
         3},
        {5, [](dataManager& d) { d.upgradeState[kUpgradeVehicle] = 2; }, 2},
        {6, [](dataManager& d) { d.cityEnabled = {1, 1, 1, 0, 1, 0, 0, 1, 0}; }, 5},
        // Achievement 9 goes straight to gold and is not counted.
        {7, [](dataManager& d) { d.achievementState = {2, 3, 1, 0, 0, 0, 2, 0, 0, 3}; }, 3},
        {8, [](dataManager& d) { d.reputation = {0, 74.5, 0, 0, 75, 0, 0, 0, 0}; }, 1},
        {9,
         [](dataManager& d) {
             // The plain sum would be 19. The measure gives 15, one short of the target of 16, so
             // the upgrades are not simply added up.
             d.upgradeState = {4, 4, 4, 4, 3};
         },
         15},
        {10, [](dataManager& d) { d.cityEnabled.fill(1); }, 9},
        {11, [](dataManager& d) { d.reputation = {80, 100, 75, 75, 90, 76, 74, 0, 0}; }, 6},
    };
    for (const MeasureCase& c : cases) {
        // The reset comes first, since it would otherwise wipe the quest number and the values
        // that the case sets.
        data.setNewGameValues();
        data.mainQuestNumber = c.quest;
        c.set(data);
        game.run(1);
        EXPECT_EQ(data.mainQuestCurrentValue, c.progress) << c.quest;
        // Another quest's measure leaves the current one alone.
        checkMainQuestAccomplished(c.quest == 4 ? 5 : 4);
        EXPECT_EQ(data.mainQuestCurrentValue, c.progress) << c.quest;
    }
}

// The measure is a reading of the present state and not a high-water mark: a quest that was
// finished can become unfinished before it is cashed in.
TEST_F(QuestRecord, ProgressOfAStateBasedQuestCanFallBack) {
    data.mainQuestNumber = 8;
    data.reputation[3] = 75;
    game.run(1);
    EXPECT_EQ(data.mainQuestCurrentValue, 1);
    data.reputation[3] = 74.5;
    game.run(1);
    EXPECT_EQ(data.mainQuestCurrentValue, 0);
}

TEST_F(QuestRecord, SalesCountForQuestThreeOnlyAndAreNotCapped) {
    data.mainQuestNumber = 3;
    // Quest 3 has a target of 50, and the 51st call still counts. The value may therefore lie
    // above the target, and code that tests for completion cannot ask for equality.
    for (int i = 0; i < 51; ++i) checkMainQuestAccomplished(3);
    // A report for a quest other than the current one changes nothing.
    checkMainQuestAccomplished(2);
    EXPECT_EQ(data.mainQuestCurrentValue, 51);
    // At the end of the chain neither a direct report nor a frame may move the value.
    data.mainQuestNumber = 12;
    data.mainQuestCurrentValue = 0;
    checkMainQuestAccomplished(12);
    game.run(1);
    EXPECT_EQ(data.mainQuestCurrentValue, 0);
}

// One sold skewer against the two sub quest slots. A slot holds a quest number, or -1 when it is
// empty, and before and after are the slots' progress.
struct SaleCase {
    const char* what;
    std::array<int, 2> slots;
    std::array<double, 2> before;
    int city;
    std::array<int, 4> foods;
    std::array<double, 2> after;
};

// Sub quests 0 to 8 stand for a sale in the city of the same number, and 9 to 17 for a skewer
// holding food number quest - 9. In the first case, quest 4 fits city 4 and quest 9 fits food 0,
// so a single skewer moves both. A food counts once per skewer however often it is on it, and
// progress stops at the target, unlike the sales of main quest 3.
TEST_F(QuestRecord, ASoldSkewerCountsTowardsTheSubQuestsItFits) {
    const SaleCase cases[] = {
        {"city and food quest from one skewer", {4, 9}, {0, 0}, 4, {0, 0, 4, 1}, {1, 1}},
        {"another city", {2, -1}, {5, 0}, 5, {0, 1, 2, 3}, {5, 0}},
        {"food twice counts once", {13, -1}, {3, 0}, 0, {4, 4, 0, 4}, {4, 0}},
        {"food missing", {17, 9}, {0, 0}, 0, {1, 2, 3, 4}, {0, 0}},
        {"city quest at its target", {6, 15}, {50, 24}, 6, {6, 6, 6, 6}, {50, 25}},
        {"food quest at its target", {15, -1}, {25, 0}, 0, {6, 6, 6, 6}, {25, 0}},
    };
    // The record is shared by all cases, so each one writes every value that checkSubQuestCleared
    // is expected to use.
    for (const SaleCase& c : cases) {
        data.subQuestNumber = c.slots;
        data.subQuestCurrentValue = c.before;
        data.position = c.city;
        checkSubQuestCleared(c.foods);
        EXPECT_EQ(data.subQuestCurrentValue, c.after) << c.what;
    }
}

// Cashing a quest in from the main screen: press its icon, then the panel's long button, then
// the reward panel's button when one opens.
struct CashInCase {
    const char* what;
    MainControl icon;
    int mainQuest;
    double mainValue;
    // An empty slot holds -1 and its progress is 0.
    std::array<int, 2> slots;
    std::array<double, 2> values;
    int subCleared;
    // After the long button:
    int mainQuestAfter;
    double mainValueAfter;
    std::array<int, 2> slotsAfter;
    std::array<double, 2> valuesAfter;
    int subClearedAfter;
    // True when the long button pays the reward of 200 and opens the reward panel.
    bool paid;
    std::array<int, 2> achievementsAfter;  // main quests, sub quests
};

// The fixture holds only the parameter; each case builds its own main screen, so no progress leaks
// from one to the next.
class QuestCashInTest : public ::testing::TestWithParam<CashInCase> {};

TEST_P(QuestCashInTest, TheLongButtonCashesInAFinishedQuestOnly) {
    const CashInCase& c = GetParam();
    MainScreenGame ms;
    // The record is filled before open(), so the main screen starts with these quests already in
    // place.
    ms.data.mainQuestNumber = c.mainQuest;
    ms.data.mainQuestCurrentValue = c.mainValue;
    ms.data.subQuestNumber = c.slots;
    ms.data.subQuestCurrentValue = c.values;
    ms.data.subQuestCleared = c.subCleared;
    // Starting from 50 shows that the reward is added to the money: a paid case has to end at 250,
    // not at 200.
    ms.data.currency = 50;
    ms.open();
    sysMain& s = ms.system();
    guiMainPopUpQuest& quest = *s.childPopUpQuest;
    guiMainPopUpReward& reward = *s.childPopUpReward;

    // The icon's place depends on the banner height, so it is taken from the same layout the
    // screen uses and not from fixed numbers.
    const platform::Rect icon = getMainControlRect(c.icon, getMainLayout(s.bannerHeight));
    ms.game.tap((icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2);
    ASSERT_EQ(quest.enabled, 1);
    EXPECT_EQ(s.popUpState, 1);
    const bool sub = c.icon != MainControl::QuestMain;
    EXPECT_EQ(quest.questType, sub ? kQuestSub : kQuestMain);
    // This matters for the sub quest icons only; for the main quest the value is worked out but
    // not used.
    const int shown = c.icon == MainControl::QuestSub1 ? c.slots[1] : c.slots[0];
    EXPECT_EQ(quest.questNumber, sub ? shown : c.mainQuest);
    // The finished chain pays nothing more, so its panel offers no reward.
    const bool chainDone = !sub && c.mainQuest == kMainQuestFinished;
    EXPECT_EQ(getQuestPanelWords(kLanguageEnglish, quest.questType, quest.questNumber).reward,
              chainDone ? "" : "+200");

    ms.audio().clearHistory();
    const double y0 = ms.game.rt->roomHeight() - 72;
    // The long button is reached at 40 across and 80 units above the bottom of the room.
    ms.game.tap(40, y0 - 8);
    EXPECT_EQ(quest.enabled, 0);
    // The panel falls back to quest 0 when it closes, whether or not it paid.
    EXPECT_EQ(quest.questNumber, 0);
    EXPECT_TRUE(ms.heard("sfxTab"));
    EXPECT_EQ(ms.data.mainQuestNumber, c.mainQuestAfter);
    EXPECT_EQ(ms.data.mainQuestCurrentValue, c.mainValueAfter);
    EXPECT_EQ(ms.data.subQuestNumber, c.slotsAfter);
    EXPECT_EQ(ms.data.subQuestCurrentValue, c.valuesAfter);
    EXPECT_EQ(ms.data.subQuestCleared, c.subClearedAfter);
    EXPECT_EQ(ms.data.currency, c.paid ? 250 : 50);
    EXPECT_EQ(ms.data.achievementState[0], c.achievementsAfter[0]);
    EXPECT_EQ(ms.data.achievementState[1], c.achievementsAfter[1]);
    EXPECT_EQ(reward.enabled, c.paid ? 1 : 0);
    // The reward panel takes over as the open pop-up, so popUpState stays 1 in a paid case and
    // drops to 0 only when that panel closes too.
    EXPECT_EQ(s.popUpState, c.paid ? 1 : 0);
    if (!c.paid) return;
    EXPECT_EQ(reward.reward, 200);
    const MapPoint centre = getMapCentre();
    ms.game.tap(centre.x, centre.y + 18);
    EXPECT_EQ(reward.enabled, 0);
    EXPECT_EQ(s.popUpState, 0);
    // The money was added by the long button. The reward panel only shows it, so closing the panel
    // must not add it a second time.
    EXPECT_EQ(ms.data.currency, 250);
}

// The values are positional and have to follow the field order of CashInCase. Cashing in slot 0
// moves slot 1 down with its progress: {3, 13} with {50, 7} becomes {13, -1} with {7, 0}. While
// main quest 2 is current, a cashed-in sub quest also raises it from 0 to 1. The finished chain
// has progress 0 and target -1, so a bare "progress has reached target" test would pay it; the
// expected result is no payment.
INSTANTIATE_TEST_SUITE_P(Quests, QuestCashInTest,
                         ::testing::Values(CashInCase{"first day done",
                                                      MainControl::QuestMain,
                                                      1,
                                                      1,
                                                      {-1, -1},
                                                      {0, 0},
                                                      0,
                                                      2,
                                                      0,
                                                      {-1, -1},
                                                      {0, 0},
                                                      0,
                                                      true,
                                                      {0, 0}},
                                           CashInCase{"third main quest earns bronze",
                                                      MainControl::QuestMain,
                                                      2,
                                                      1,
                                                      {-1, -1},
                                                      {0, 0},
                                                      0,
                                                      3,
                                                      0,
                                                      {-1, -1},
                                                      {0, 0},
                                                      0,
                                                      true,
                                                      {1, 0}},
                                           CashInCase{"main quest short",
                                                      MainControl::QuestMain,
                                                      1,
                                                      0,
                                                      {-1, -1},
                                                      {0, 0},
                                                      0,
                                                      1,
                                                      0,
                                                      {-1, -1},
                                                      {0, 0},
                                                      0,
                                                      false,
                                                      {0, 0}},
                                           CashInCase{"chain finished",
                                                      MainControl::QuestMain,
                                                      12,
                                                      0,
                                                      {-1, -1},
                                                      {0, 0},
                                                      0,
                                                      12,
                                                      0,
                                                      {-1, -1},
                                                      {0, 0},
                                                      0,
                                                      false,
                                                      {0, 0}},
                                           CashInCase{"slot 0 takes slot 1 down",
                                                      MainControl::QuestSub0,
                                                      5,
                                                      1,
                                                      {3, 13},
                                                      {50, 7},
                                                      0,
                                                      5,
                                                      1,
                                                      {13, -1},
                                                      {7, 0},
                                                      1,
                                                      true,
                                                      {0, 0}},
                                           CashInCase{"slot 1 counts for main quest 2",
                                                      MainControl::QuestSub1,
                                                      2,
                                                      0,
                                                      {3, 13},
                                                      {10, 25},
                                                      0,
                                                      2,
                                                      1,
                                                      {3, -1},
                                                      {10, 0},
                                                      1,
                                                      true,
                                                      {0, 0}},
                                           CashInCase{"fifth sub quest earns bronze",
                                                      MainControl::QuestSub0,
                                                      5,
                                                      1,
                                                      {16, -1},
                                                      {25, 0},
                                                      4,
                                                      5,
                                                      1,
                                                      {-1, -1},
                                                      {0, 0},
                                                      5,
                                                      true,
                                                      {0, 1}},
                                           CashInCase{"sub quest short",
                                                      MainControl::QuestSub0,
                                                      5,
                                                      1,
                                                      {3, -1},
                                                      {49, 0},
                                                      0,
                                                      5,
                                                      1,
                                                      {3, -1},
                                                      {49, 0},
                                                      0,
                                                      false,
                                                      {0, 0}}),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, and they must be unique. Dropping the rest turns "first day
                             // done" into "firstdaydone", so two descriptions may not differ in
                             // spaces or signs alone. The cast is needed because isalnum is
                             // undefined for negative char values.
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

TEST(QuestPanelTest, TheShortButtonAndTheBackKeyCloseWithoutCashingIn) {
    for (const bool backKey : {false, true}) {
        MainScreenGame ms;
        ms.data.mainQuestNumber = 1;
        // Quest 1 is finished on purpose. Only then does an unchanged quest number show that
        // closing the panel does not cash in.
        ms.data.mainQuestCurrentValue = 1;
        ms.open();
        sysMain& s = ms.system();
        const platform::Rect icon =
            getMainControlRect(MainControl::QuestMain, getMainLayout(s.bannerHeight));
        // A tap close to the icon's corner has to open the panel as well, not just one at its
        // centre.
        ms.game.tap(icon.left + 2, icon.top + 2);
        ASSERT_EQ(s.childPopUpQuest->enabled, 1);
        ms.game.run(30);  // the mentor types part of the line
        if (backKey) {
            ms.backKey();
        } else {
            // The short button is level with the long one and lies to its right, at 88 across
            // instead of 40.
            ms.game.tap(88, ms.game.rt->roomHeight() - 80);
        }
        EXPECT_EQ(s.childPopUpQuest->enabled, 0);
        EXPECT_EQ(s.popUpState, 0);
        EXPECT_EQ(s.childPopUpQuest->questNumber, 0);
        // The dialogue's typed characters go back to 0, so the next quest shown does not begin in
        // the middle of its line.
        EXPECT_EQ(s.childPopUpQuest->childDialogue->characterNum, 0);
        EXPECT_EQ(ms.data.mainQuestNumber, 1);
        EXPECT_EQ(ms.data.currency, 0);
    }
}

}  // namespace

namespace {

// The reward panel's button takes exactly the touches that land on it as drawn.
TEST(RewardPanel, TakesTouchesWhereItsButtonIsDrawn) {
    // The cases come in pairs, one unit to either side of an edge, so a touch area that is shifted
    // or has a different height than the picture fails at least one of them.
    struct Case {
        const char* where;
        bool fromBottom;  // measured from the drawn bottom edge, else from the top edge
        double offset;    // units downward
        bool closes;
    };
    const Case cases[] = {
        {"just inside the top edge", false, 1, true},
        {"just above the top edge", false, -1, false},
        {"just inside the bottom edge", true, -1, true},
        {"just below the bottom edge", true, 1, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.where);
        MainScreenGame ms;
        ms.open();
        sysMain& s = ms.system();
        // The panel is opened directly, without a quest, since only its touch area is of interest
        // here.
        s.childPopUpReward->showReward(200);
        auto& g = ms.game.rt->gfx();
        const platform::SpriteInfo& button = g.info(g.sprite("sprMainPopUpRewardBtn"));
        const MapPoint c = getMapCentre();
        // The button is drawn with its origin 6 units below the map's centre; taking off originY
        // gives the top edge of the picture. The size and origin come from the sprite itself, so a
        // new picture moves the expected edges along with it.
        const double top = c.y + 6 - button.originY;
        // Offsets count downward from the chosen edge. From the bottom edge, -1 is therefore
        // inside the button and 1 is below it.
        const double y = (k.fromBottom ? top + button.height : top) + k.offset;
        // Across, the tap stays at the middle of the button, so the height alone decides the
        // result.
        ms.game.tap(c.x - button.originX + button.width / 2, y);
        EXPECT_EQ(s.childPopUpReward->enabled == 0, k.closes);
        // The panel and popUpState have to change together. If only one did, the main screen would
        // believe a pop-up was open when none was, or the other way round.
        EXPECT_EQ(s.popUpState == 0, k.closes);
    }
}

}  // namespace
