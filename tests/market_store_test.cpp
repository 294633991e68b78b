/*
 * Tests the market panel where the player buys food, along with its price steps and the repeat
 * rhythm of a held button. StoreVisit opens the store through the city's card, as a player does,
 * and taps its controls at places measured from the panel's corner. Tests set money, load, storage
 * level and reputation in the record before opening, then compare the chosen amount, the record
 * and the sounds. Choosing pieces only changes resourceAmmount; money and stock move when Purchase
 * is tapped.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "main_screen_fixture.h"
#include "menus/gui_main_pop_up_destination.h"
#include "menus/gui_main_pop_up_store.h"
#include "menus/held_button_repeat.h"
#include "menus/market_prices.h"
#include "text/dialogue/gui_main_dialogue.h"

namespace {

enum class Control { Plus, Minus, Close, Purchase };

// The main screen with the market of a city opened from the truck's own city, as the player
// does it.
struct StoreVisit {
    // The truck must stand in the city for its card to offer the market. The second tap, 57 right
    // of the centre and 7 above it, presses that button. The history is cleared last, so tests do
    // not hear the way in.
    void openStore(int city) {
        ms.data.position = city;
        ms.data.cityEnabled[city] = 1;
        ms.open();
        ms.tapCity(city);
        const MapPoint c = getMapCentre();
        ms.game.tap(c.x + 57, c.y - 7);
        EXPECT_EQ(store().enabled, 1);
        ms.audio().clearHistory();
    }
    guiMainPopUpStore& store() { return *ms.system().childPopUpStore; }
    guiMainPopUpDestination& destination() { return *ms.system().childPopUpDestination; }
    // The middle of a control, from the panel's corner at (4, H - 120).
    MapPoint at(Control control) {
        // The panel is placed from the bottom of the room, so y follows the room's height. Plus,
        // for example, lies at (12, H - 86).
        const double x0 = 4, y0 = ms.game.rt->roomHeight() - 120;
        switch (control) {
            case Control::Plus:
                return {x0 + 8, y0 + 34};
            case Control::Minus:
                return {x0 + 76, y0 + 34};
            case Control::Close:
                return {x0 + 76, y0 + 50};
            case Control::Purchase:
                return {x0 + 34, y0 + 50};
        }
        // Each control returns inside the switch; this only gives a value outside the enum a
        // defined result.
        return {};
    }
    void tap(Control control, int times = 1) {
        for (int i = 0; i < times; ++i) ms.game.tap(at(control).x, at(control).y);
    }
    // Holds a button for `frames` frames, counting the press, without releasing it.
    void hold(Control control, int frames) {
        // The press is itself the first held frame, hence one frame fewer afterwards.
        ms.game.frame(HeadlessGame::press(at(control).x, at(control).y));
        ms.game.run(frames - 1);
    }
    void release(Control control) {
        ms.game.frame(HeadlessGame::release(at(control).x, at(control).y));
    }
    // What the store itself played: the keeper's typing blips left out.
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const std::string& s : ms.audio().history())
            if (s != "sfxDialogue") out.push_back(s);
        return out;
    }
    // The history expected from a run of taps: the accepted ones first, then the refused ones.
    // That order holds because once a limit is reached, further taps on the same button are
    // refused too.
    std::vector<std::string> taps(int accepted, int refused) {
        std::vector<std::string> sounds(accepted, "sfxTab");
        sounds.insert(sounds.end(), refused, "sfxDisabled");
        return sounds;
    }

    MainScreenGame ms;
};

TEST(MarketPrices, FallOneStepPerFiftyReputation) {
    struct Case {
        double reputation;
        int price;
    };
    // The price starts at 8 and drops by 1 at each full 50 points: 49.9 still pays 8, 50 pays 7
    // and 100 pays 6.
    for (const Case& k : {Case{0, 8}, Case{49.9, 8}, Case{50, 7}, Case{99.9, 7}, Case{100, 6}})
        EXPECT_EQ(getPriceFoodFor(k.reputation), k.price) << k.reputation;

    MainScreenGame ms;
    ms.data.reputation[6] = 50;
    ms.data.reputation[7] = 100;
    // Each food is priced by the reputation in the city of the same number, so cities 6 and 7
    // differ while city 0 keeps the full price.
    EXPECT_EQ(getPriceFood(6), 7);
    EXPECT_EQ(getPriceFood(7), 6);
    EXPECT_EQ(getPriceFood(0), 8);
}

TEST(HeldButtonRepeat, SlowThenEveryFrame) {
    std::vector<int> repeats;
    for (int frame = 1; frame <= 40; ++frame)
        if (isHeldRepeatFrame(frame)) repeats.push_back(frame);
    // The gaps shrink from 15 frames to 10, 5, 3 and 2, then to every frame from 35 on. That makes
    // ten repeats in 40 frames, the count the held-button test below relies on.
    EXPECT_EQ(repeats, (std::vector<int>{15, 25, 30, 33, 35, 36, 37, 38, 39, 40}));
}

TEST(MarketStore, PlusStopsWhereMoneyOrRoomRunsOut) {
    struct Case {
        int currency, load, storageLevel;
        double reputation;
        int taps, chosen;
    };
    const Case cases[] = {
        {16, 0, 0, 0, 3, 1},       // 16 is not more than 16
        {8, 0, 0, 0, 1, 0},        // not even one piece
        {15, 0, 0, 50, 3, 2},      // 7 a piece: 15 > 14, not > 21
        {1000, 30, 0, 0, 4, 2},    // fills the truck to exactly 32
        {1000, 30, 1, 100, 5, 5},  // a bigger storage, and cheaper
        {1000, 32, 0, 0, 1, 0},    // full already
    };
    // A piece is accepted only while the money is more than the cost of the new amount. With 16 at
    // 8 a piece, the first passes as 16 > 8 and the second fails as 16 is not above 16. The load
    // may reach the storage limit exactly: 30 and 2 make 32.
    for (const Case& k : cases) {
        StoreVisit t;
        t.ms.data.currency = k.currency;
        // The load is food 0 while the store sells food 1, so the limit must count the whole load
        // and not just the food on sale.
        t.ms.data.foodSupply = {k.load, 0, 0, 0, 0, 0, 0, 0, 0};
        t.ms.data.upgradeState[kUpgradeStorage] = k.storageLevel;
        t.ms.data.reputation[1] = k.reputation;
        t.openStore(1);
        t.tap(Control::Plus, k.taps);
        EXPECT_EQ(t.store().resourceAmmount, k.chosen) << k.currency << " " << k.load;
        EXPECT_EQ(t.sounds(), t.taps(k.chosen, k.taps - k.chosen));
    }
}

TEST(MarketStore, PurchasePaysAddsTheCitysFoodAndCloses) {
    struct Case {
        int city, currency, pieces;
        double reputation;
        int currencyAfter;
    };
    const Case cases[] = {
        {6, 1000, 5, 0, 960},  // Hygenstad sells cheese
        {0, 16, 1, 0, 8},
        {8, 100, 3, 100, 82},
        {3, 100, 0, 0, 100},  // buying nothing just closes
    };
    for (const Case& k : cases) {
        StoreVisit t;
        t.ms.data.currency = k.currency;
        // Starts at 7 rather than 0, so that a purchase that overwrote the count instead of adding
        // to it would show.
        t.ms.data.foodPurchased = 7;
        t.ms.data.reputation[k.city] = k.reputation;
        const auto before = t.ms.data.foodSupply;
        t.openStore(k.city);
        t.tap(Control::Plus, k.pieces);
        t.ms.audio().clearHistory();
        t.tap(Control::Purchase);

        auto expected = before;
        // The whole array is compared, so food booked under another city fails as well. In city 8
        // at reputation 100, three pieces cost 3 * 6 = 18 and leave 82 of 100.
        expected[k.city] += k.pieces;
        EXPECT_EQ(t.ms.data.foodSupply, expected);
        EXPECT_EQ(t.ms.data.foodPurchased, 7 + k.pieces);
        EXPECT_EQ(t.ms.data.currency, k.currencyAfter);
        EXPECT_EQ(t.store().enabled, 0);
        EXPECT_EQ(t.store().resourceAmmount, 0);
        // The destination panel stays beneath, and so the map stays covered.
        EXPECT_EQ(t.destination().enabled, 1);
        EXPECT_EQ(t.ms.system().popUpState, 1);
        EXPECT_EQ(t.sounds(), std::vector<std::string>{"sfxTab"});
    }
}

TEST(MarketStore, RefusalsChangeNothing) {
    StoreVisit t;
    t.ms.data.currency = 100;
    t.openStore(2);
    t.tap(Control::Minus);
    EXPECT_EQ(t.store().resourceAmmount, 0);
    EXPECT_EQ(t.sounds(), std::vector<std::string>{"sfxDisabled"});

    t.tap(Control::Plus, 3);
    // The money has gone down since the pieces were chosen: 3 pieces at 8 cost 24.
    t.ms.data.currency = 23;
    const auto food = t.ms.data.foodSupply;
    t.ms.audio().clearHistory();
    // Purchase checks the money again instead of relying on the check made at each Plus. A refusal
    // keeps the panel open and the three pieces chosen.
    t.tap(Control::Purchase);
    EXPECT_EQ(t.sounds(), std::vector<std::string>{"sfxDisabled"});
    EXPECT_EQ(t.store().enabled, 1);
    EXPECT_EQ(t.store().resourceAmmount, 3);
    EXPECT_EQ(t.ms.data.currency, 23);
    EXPECT_EQ(t.ms.data.foodSupply, food);
    EXPECT_EQ(t.ms.data.foodPurchased, 0);
}

TEST(MarketStore, HeldButtonsRepeatSilentlyAndTheReleaseCountsOnce) {
    struct Case {
        Control button;
        int load, chosenBefore, afterHold, afterRelease;
        const char* releaseSound;
    };
    const Case cases[] = {
        {Control::Plus, 0, 0, 10, 11, "sfxTab"},
        {Control::Plus, 30, 0, 2, 2, "sfxDisabled"},  // the truck is full after two
        {Control::Minus, 0, 20, 10, 9, "sfxTab"},
        {Control::Minus, 0, 5, 0, 0, "sfxDisabled"},
    };
    for (const Case& k : cases) {
        StoreVisit t;
        t.ms.data.currency = 10000;
        t.ms.data.foodSupply = {k.load, 0, 0, 0, 0, 0, 0, 0, 0};
        t.ms.data.upgradeState[kUpgradeStorage] = 0;
        t.openStore(0);
        // Written directly, because reaching 20 by taps would add sounds and frames to the case.
        t.store().resourceAmmount = k.chosenBefore;
        t.hold(k.button, 40);
        // Forty frames give ten repeats, so Plus goes from 0 to 10 and Minus from 20 to 10.
        // Repeats stop silently at a limit: Minus from 5 rests at 0.
        EXPECT_EQ(t.store().resourceAmmount, k.afterHold);
        EXPECT_EQ(t.store().resourceTimer, 40);
        EXPECT_TRUE(t.sounds().empty());
        t.release(k.button);
        // The release counts as one ordinary tap on top of the repeats, with its sound: 10 becomes
        // 11, or 9 for Minus. At a limit it is refused and plays sfxDisabled.
        EXPECT_EQ(t.store().resourceAmmount, k.afterRelease);
        EXPECT_EQ(t.store().resourceTimer, 0);
        EXPECT_EQ(t.sounds(), std::vector<std::string>{k.releaseSound});
    }
}

TEST(MarketStore, LeavingForgetsTheAmountAndRetypesTheGreeting) {
    for (const bool backKey : {false, true}) {
        StoreVisit t;
        t.ms.data.currency = 500;
        t.openStore(4);
        t.tap(Control::Plus, 2);
        // Lets the greeting type some letters first; without them, the zeros checked after leaving
        // would prove nothing.
        t.ms.game.run(30);
        // The cast to a reference throws if the dialogue is of another type, so the test fails
        // there instead of going on with a null pointer.
        auto& dialogue = dynamic_cast<guiMainDialogue&>(*t.store().childDialogue);
        ASSERT_GT(dialogue.characterNum, 0);
        if (backKey) {
            t.ms.backKey();
        } else {
            t.tap(Control::Close);
        }
        EXPECT_EQ(t.store().enabled, 0);
        EXPECT_EQ(t.store().resourceAmmount, 0);
        EXPECT_EQ(dialogue.characterNum, 0);
        EXPECT_EQ(dialogue.currentTextPos, 0);
        EXPECT_EQ(t.destination().enabled, 1);
        EXPECT_EQ(t.ms.system().popUpState, 1);
        // Two pieces had been chosen, but leaving without Purchase costs nothing.
        EXPECT_EQ(t.ms.data.currency, 500);
    }
}

TEST(MarketStore, ShowsLoadFoodAmountAndPrices) {
    StoreVisit t;
    t.ms.data.currency = 500;
    t.ms.data.foodSupply = {4, 4, 4, 0, 0, 0, 0, 0, 0};
    t.ms.data.reputation[6] = 80;
    t.openStore(6);
    t.tap(Control::Plus, 3);
    // The load counts only what is on board, 4 + 4 + 4 = 12, without the three pieces chosen.
    // Reputation 80 has passed one step, so a piece costs 7 and the total is 21.
    const StoreTexts shown = t.store().texts();
    EXPECT_EQ(shown.load, "12/32");
    EXPECT_EQ(shown.name, "Cheese");
    EXPECT_EQ(shown.amount, "3");
    EXPECT_EQ(shown.price, "-7");
    EXPECT_EQ(shown.total, "-21");
    EXPECT_EQ(t.store().dialogueCityNumber(), 6);
}

}  // namespace
