/*
 * Checks the upgrade rules on their own, then the panel that applies them. The first tests write
 * levels into the data record and read back price, labels, colours and weight limit. The panel
 * tests open the panel for a slot over an open journal, send taps or the back key through the
 * headless game, and read levels, money, flags and sounds afterwards. An attempt closes the panel
 * whether it is granted or refused, so a further attempt has to open it again, while levels and
 * money carry over within a test.
 */
#include <gtest/gtest.h>

#include "main_screen_fixture.h"
#include "menus/gui_main_pop_up_journal.h"
#include "menus/gui_main_pop_up_upgrade_list.h"
#include "menus/upgrade_rules.h"

namespace {

// The upgrade panel over an open journal, as the journal's upgrade tab leaves it.
class UpgradePanelTest : public ::testing::Test {
  protected:
    void SetUp() override { ms.open(); }

    guiMainPopUpUpgradeList& panel() { return *ms.system().childPopUpUpgradeList; }
    // Sets the state fields directly instead of navigating through the journal. The sound history
    // is cleared last, so sounds() then holds what was played since this opening and not what
    // earlier attempts left.
    void openFor(int slot) {
        ms.system().childPopUpJournal->enabled = 1;
        ms.system().popUpState = 1;
        panel().guiState = slot;
        panel().enabled = 1;
        ms.audio().clearHistory();
    }
    static double midX(const platform::Rect& r) { return (r.left + r.right) / 2; }
    static double midY(const platform::Rect& r) { return (r.top + r.bottom) / 2; }
    void tapUpgrade() {
        const platform::Rect r = panel().upgradeButtonRect();
        ms.game.tap(midX(r), midY(r));
    }
    void tapReturn() {
        const platform::Rect r = panel().returnButtonRect();
        ms.game.tap(midX(r), midY(r));
    }
    // Opens the panel for the slot and presses its upgrade button once.
    void upgradeOnce(int slot) {
        openFor(slot);
        tapUpgrade();
    }
    std::vector<std::string> sounds() { return ms.audio().history(); }

    // GoogleTest builds a new fixture object for each test, so changes made through ms in one test
    // body are not carried in this member to the next.
    MainScreenGame ms;
};

TEST(UpgradeRules, CostAndLabelsFollowTheLevel) {
    struct Case {
        int level;
        int cost;
        const char* costText;
        const char* now;
        const char* next;
        platform::Color nowColor, nextColor;
    };
    const platform::Color white{255, 255, 255}, green{0, 192, 24}, yellow{255, 216, 0},
        red{255, 32, 0}, purple{168, 0, 255};
    // At level 4 there is nothing left to buy: the cost is 0, its text is "Max", and the next
    // label is "MAX" instead of "LV.5".
    const Case cases[] = {
        {0, 250, "-250", "LV.0", "LV.1", white, green},
        {1, 500, "-500", "LV.1", "LV.2", green, yellow},
        {2, 1000, "-1000", "LV.2", "LV.3", yellow, red},
        {3, 2000, "-2000", "LV.3", "LV.4", red, purple},
        {4, 0, "Max", "LV.4", "MAX", purple, red},
    };
    HeadlessGame game;
    dataManager& data = ensureDataManager();
    for (const Case& c : cases) {
        for (int slot = 0; slot < kUpgradeSlotCount; ++slot) {
            data.upgradeState[slot] = c.level;
            EXPECT_EQ(getUpgradeCost(slot), c.cost) << slot;
            EXPECT_EQ(getUpgradeCostString(slot), c.costText) << slot;
        }
        EXPECT_EQ(getUpgradeLevelText(c.level), c.now);
        EXPECT_EQ(getUpgradeLevelText(c.level + 1), c.next);
        platform::TextStyle now, next;
        // The colour index runs one behind the label. At level 2, "LV.2" takes its yellow from
        // index 1 and "LV.3" its red from index 2. Level 0 therefore passes -1, which has to give
        // white.
        setUpgradeLevelColor(c.level - 1, now);
        setUpgradeLevelColor(c.level, next);
        EXPECT_EQ(now.color, c.nowColor) << c.level;
        EXPECT_EQ(next.color, c.nextColor) << c.level;
    }
}

TEST(UpgradeRules, WeightLimitFollowsTheStorageEveryFrame) {
    HeadlessGame game;
    dataManager& data = ensureDataManager();
    game.run(1);
    for (int level = 0; level <= kMaxUpgradeLevel; ++level) {
        data.upgradeState[kUpgradeStorage] = level;
        // The limit follows the new level immediately, while the stored maxWeight is checked after
        // a frame has run. Level 0 gives 32 and level 4 gives 160.
        EXPECT_EQ(getMaxWeightLimit(), (level + 1) * 32);
        game.run(1);
        EXPECT_EQ(data.maxWeight, (level + 1) * 32);
    }
}

TEST_F(UpgradePanelTest, RefusalsCloseThePanelAndChangeNothing) {
    struct Case {
        const char* what;
        std::array<int, kUpgradeSlotCount> levels;
        int slot, money;
        UpgradeOutcome outcome;
        int warning;
    };
    // Ample money in the first four cases keeps price from being the cause of refusal. In the
    // second, the part is both at level 4 and level with the vehicle, and AtTopLevel must win. The
    // last two are one short of 250 and 2000.
    const Case cases[] = {
        {"vehicle at the top",
         {4, 0, 0, 0, 0},
         kUpgradeVehicle,
         99999,
         UpgradeOutcome::AtTopLevel,
         kNoUpgradeWarning},
        {"part at the top",
         {4, 0, 0, 4, 0},
         kUpgradeCounter,
         99999,
         UpgradeOutcome::AtTopLevel,
         kNoUpgradeWarning},
        {"part level with the vehicle",
         {2, 0, 2, 0, 0},
         kUpgradeGrill,
         99999,
         UpgradeOutcome::VehicleFirst,
         2},
        {"part above the vehicle",
         {1, 3, 0, 0, 0},
         kUpgradeStorage,
         99999,
         UpgradeOutcome::VehicleFirst,
         2},
        {"one short for a part",
         {1, 0, 0, 0, 0},
         kUpgradeReputation,
         249,
         UpgradeOutcome::NeedMoney,
         0},
        {"one short for the vehicle",
         {3, 0, 0, 0, 0},
         kUpgradeVehicle,
         1999,
         UpgradeOutcome::NeedMoney,
         0},
    };
    for (const Case& c : cases) {
        // The cases share one game, so levels and money are both set again here. The rule is
        // queried before the press, because a wrongly granted upgrade would change its inputs.
        ms.data.upgradeState = c.levels;
        ms.data.currency = c.money;
        EXPECT_EQ(getUpgradeOutcome(ms.data, c.slot), c.outcome) << c.what;
        EXPECT_EQ(getUpgradeWarning(c.outcome), c.warning) << c.what;
        upgradeOnce(c.slot);
        EXPECT_EQ(panel().enabled, 0) << c.what;
        EXPECT_EQ(ms.data.upgradeState, c.levels) << c.what;
        EXPECT_EQ(ms.data.currency, c.money) << c.what;
        EXPECT_EQ(sounds(), std::vector<std::string>{"sfxDisabled"}) << c.what;
        // The journal beneath stays open and keeps the map's touches away.
        EXPECT_EQ(ms.system().childPopUpJournal->enabled, 1) << c.what;
        EXPECT_EQ(ms.system().popUpState, 1) << c.what;
    }
}

// Money equal to the price is enough. Storage at level 0 is below the vehicle's starting level 1,
// so the purchase is allowed, and the limit becomes (1 + 1) * 32 = 64.
TEST_F(UpgradePanelTest, ExactMoneyBuysAPartsFirstLevel) {
    ms.data.currency = 250;
    upgradeOnce(kUpgradeStorage);
    EXPECT_EQ(ms.data.upgradeState[kUpgradeStorage], 1);
    EXPECT_EQ(ms.data.currency, 0);
    // The new storage carries more at once, before the record's next frame.
    EXPECT_EQ(ms.data.maxWeight, 64);
    EXPECT_EQ(panel().enabled, 0);
    EXPECT_EQ(ms.system().popUpState, 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfxTab"});
}

TEST_F(UpgradePanelTest, PartsWaitForTheVehicle) {
    ms.data.currency = 10'000;
    upgradeOnce(kUpgradeGrill);
    EXPECT_EQ(ms.data.upgradeState[kUpgradeGrill], 1);
    // Grill and vehicle are now both at level 1, so this press is refused although 9750 is left.
    upgradeOnce(kUpgradeGrill);
    EXPECT_EQ(ms.data.upgradeState[kUpgradeGrill], 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfxDisabled"});
    upgradeOnce(kUpgradeVehicle);
    EXPECT_EQ(ms.data.upgradeState[kUpgradeVehicle], 2);
    EXPECT_EQ(ms.data.currency, 10'000 - 250 - 500);
    upgradeOnce(kUpgradeGrill);
    EXPECT_EQ(ms.data.upgradeState[kUpgradeGrill], 2);
    EXPECT_EQ(ms.data.currency, 10'000 - 250 - 500 - 500);
}

TEST_F(UpgradePanelTest, EveryLevelOfEverySlotCostsItsPrice) {
    // The vehicle from 1 to 4, then each part from 0 to 4: 3500 and four times 3750.
    const int total = 3500 + 4 * 3750;
    ms.data.currency = total;
    std::vector<int> spent;
    // Slot 0 is the vehicle and has to come first: a part can rise only while it is below the
    // vehicle's level.
    for (int slot = 0; slot < kUpgradeSlotCount; ++slot) {
        const int before = ms.data.currency;
        for (int level = ms.data.upgradeState[slot]; level < kMaxUpgradeLevel; ++level) {
            const int money = ms.data.currency;
            upgradeOnce(slot);
            // Stops the test at the first missed level, since the sums that follow rely on each
            // purchase having gone through.
            ASSERT_EQ(ms.data.upgradeState[slot], level + 1) << slot;
            // The price doubles with the level: 250, 500, 1000, 2000. The vehicle starts at level
            // 1 and skips the 250, hence 3500 against 3750 for a part.
            EXPECT_EQ(money - ms.data.currency, 250 << level) << slot;
        }
        spent.push_back(before - ms.data.currency);
    }
    EXPECT_EQ(spent, (std::vector<int>{3500, 3750, 3750, 3750, 3750}));
    EXPECT_EQ(ms.data.currency, 0);
    EXPECT_EQ(ms.data.maxWeight, 160);
}

TEST_F(UpgradePanelTest, ReturnClosesAloneAndBackKeyToo) {
    ms.data.currency = 10'000;
    openFor(kUpgradeStorage);
    tapReturn();
    EXPECT_EQ(panel().enabled, 0);
    EXPECT_EQ(ms.data.upgradeState[kUpgradeStorage], 0);
    EXPECT_EQ(ms.data.currency, 10'000);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfxTab"});
    EXPECT_EQ(ms.system().childPopUpJournal->enabled, 1);

    openFor(kUpgradeStorage);
    // With two pop-ups open, the back key closes the upper one. popUpState has to stay 1 because
    // the journal is still up.
    ms.backKey();
    EXPECT_EQ(panel().enabled, 0);
    EXPECT_EQ(ms.system().childPopUpJournal->enabled, 1);
    EXPECT_EQ(ms.system().popUpState, 1);
}

TEST_F(UpgradePanelTest, ReleaseActsOnlyAfterAPressInsideTheButton) {
    ms.data.currency = 10'000;
    openFor(kUpgradeStorage);
    const platform::Rect r = panel().upgradeButtonRect();
    // On the edge is outside: the rectangle is strict.
    ms.game.tap(r.left, midY(r));
    ms.game.tap(midX(r), r.bottom);
    // A tap that counted would have closed the panel, so its being open shows that both edge taps
    // missed.
    EXPECT_EQ(panel().enabled, 1);
    // Pressed inside, released anywhere.
    ms.game.frame(HeadlessGame::press(midX(r), midY(r)));
    // Press and release go in separate frames so that the held state can be seen between them. The
    // release buys because of this state, not because of where it lands.
    EXPECT_EQ(panel().btnState[0], 1);
    ms.game.frame(HeadlessGame::release(0, 0));
    EXPECT_EQ(ms.data.upgradeState[kUpgradeStorage], 1);
    EXPECT_EQ(panel().btnState[0], 0);
}

}  // namespace
