/*
 * Tests the buying of city licences: the price, the panel that sells them and what a licence opens
 * in the business day. The fixture taps a city's marker and then the main button of its card,
 * which puts the licence panel over the destination panel. Money and licences are set in the
 * shared record, mostly before the map opens, and read back from it after the purchase. The last
 * test carries the same record on into the business-day room.
 */
#include <gtest/gtest.h>

#include "business_day/counter/gui_in_game_board.h"
#include "business_day/counter/gui_in_game_box.h"
#include "business_day/counter/gui_in_game_box_manager.h"
#include "business_day/counter/gui_in_game_manager.h"
#include "business_day/get_unlocked_skewer_food.h"
#include "business_day/sys_in_game.h"
#include "front_end/room_names.h"
#include "main_screen_fixture.h"
#include "menus/gui_main_pop_up_destination.h"
#include "menus/gui_main_pop_up_unlock.h"
#include "menus/upgrade_rules.h"
#include "world_map/city_main.h"

namespace {

// These numbers index cityEnabled and arrayCity, and also foodSupply and foodBox, because a city
// and the food it sells share one number.
constexpr int kChillwood = 3;
constexpr int kHernovah = 4;

// The licence panel reached as a player reaches it: the city's marker, then its main button.
class LicencePanelTest : public ::testing::Test {
  protected:
    // The panels hang on the map room's sysMain, so ms.open() has to run before either accessor is
    // used.
    guiMainPopUpUnlock& panel() { return *ms.system().childPopUpUnlock; }
    guiMainPopUpDestination& destination() { return *ms.system().childPopUpDestination; }
    // The first tap opens the city's card, the second presses the card's main button. Only for a
    // locked city does that button lead to the licence.
    void offer(int city) {
        ms.tapCity(city);
        const MapPoint c = getMapCentre();
        ms.game.tap(c.x - 35, c.y + 28);
    }
    void tapMiddle(const platform::Rect& r) {
        ms.game.tap((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    // Clears the history first, so that sounds() afterwards holds only the answer to the purchase.
    void buy() {
        ms.audio().clearHistory();
        tapMiddle(panel().buyButtonRect());
    }
    std::vector<std::string> sounds() { return ms.audio().history(); }

    MainScreenGame ms;
};

TEST(LicencePrice, RisesWithEveryLicenceWhicheverCity) {
    const std::vector<std::vector<int>> orders{{3, 4, 5, 6, 7, 8}, {8, 6, 4, 7, 3, 5}};
    for (const std::vector<int>& order : orders) {
        HeadlessGame game;
        dataManager& data = ensureDataManager();
        data.setNewGameValues();
        std::vector<int> prices;
        for (int city : order) {
            // The price is read before the licence is granted, so the list holds what each
            // purchase would cost at its turn.
            prices.push_back(getUnlockCost());
            data.cityEnabled[city] = 1;
        }
        // The price is 250 for each enabled city from 2 to 8. City 2 is open in a new game, so the
        // first licence costs 250; after six more, seven cities count and the price is 1750.
        EXPECT_EQ(prices, (std::vector<int>{250, 500, 750, 1000, 1250, 1500}));
        // Cities 0 and 1 never count; city 2 does.
        data.cityEnabled[0] = data.cityEnabled[1] = 0;
        EXPECT_EQ(getUnlockCost(), 1750);
        data.cityEnabled[2] = 0;
        EXPECT_EQ(getUnlockCost(), 1500);
    }
    EXPECT_EQ(getUnlockCostText(250), "-250");
}

TEST_F(LicencePanelTest, LockedCitysMainButtonOpensTheLicenceOverTheCard) {
    ms.open();
    offer(kHernovah);
    EXPECT_EQ(panel().enabled, 1);
    EXPECT_EQ(panel().cityNumber, kHernovah);
    EXPECT_EQ(destination().enabled, 1);
    EXPECT_EQ(ms.system().popUpState, 1);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"sfxTab", "sfxTab"}));
}

TEST_F(LicencePanelTest, ExactPriceBuysTheLicenceAndClosesBothPanels) {
    // Exactly the price is enough here, unlike in the market, where the money must exceed the cost
    // of the pieces chosen.
    ms.data.currency = 250;
    ms.open();
    offer(kChillwood);
    buy();
    EXPECT_EQ(ms.data.cityEnabled[kChillwood], 1);
    EXPECT_EQ(ms.data.currency, 0);
    EXPECT_EQ(panel().enabled, 0);
    EXPECT_EQ(destination().enabled, 0);
    EXPECT_EQ(ms.system().popUpState, 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfxTab"});
    // The marker lights up at once and the city's card now offers the road.
    ms.game.run(1);
    EXPECT_EQ(ms.system().arrayCity[kChillwood]->sprite,
              ms.game.host->graphics().sprite("sprMainMapMarkersEnabled"));
    ms.tapCity(kChillwood);
    EXPECT_EQ(destination().mode(), DestinationMode::Travel);
    // The next licence costs more, whichever city it is.
    EXPECT_EQ(getUnlockCost(), 500);
}

TEST_F(LicencePanelTest, ShortOfMoneyClosesOnlyTheLicence) {
    // One short of the price. The refusal closes the licence panel but leaves the card beneath it,
    // so popUpState stays 1.
    ms.data.currency = 249;
    ms.open();
    offer(kHernovah);
    buy();
    EXPECT_EQ(ms.data.cityEnabled[kHernovah], 0);
    EXPECT_EQ(ms.data.currency, 249);
    EXPECT_EQ(panel().enabled, 0);
    EXPECT_EQ(destination().enabled, 1);
    EXPECT_EQ(destination().mode(), DestinationMode::Licence);
    EXPECT_EQ(ms.system().popUpState, 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfxDisabled"});
}

TEST_F(LicencePanelTest, ALicenceNeverCostsNothing) {
    // St.Chauvalis given up (a development key, an edited save): none of cities 2 to 8 counts.
    ms.data.cityEnabled = {1, 1, 0, 0, 0, 0, 0, 0, 0};
    ms.data.currency = 0;
    ms.open();
    offer(kHernovah);
    buy();
    EXPECT_EQ(ms.data.cityEnabled[kHernovah], 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfxDisabled"});
    // With no city counting, the price is still that of one licence, which is why a record with no
    // money was refused above.
    EXPECT_EQ(getUnlockCost(), 250);
}

TEST_F(LicencePanelTest, CancelAndBackKeyLeaveTheCardOpen) {
    // Plenty of money, so that an unchanged sum and a locked city show that nothing was bought,
    // not that the price was out of reach.
    ms.data.currency = 10'000;
    ms.open();
    offer(kHernovah);
    ms.audio().clearHistory();
    tapMiddle(panel().cancelButtonRect());
    EXPECT_EQ(panel().enabled, 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfxTab"});
    // The card takes touches again: its main button offers the licence once more.
    const MapPoint c = getMapCentre();
    ms.game.tap(c.x - 35, c.y + 28);
    EXPECT_EQ(panel().enabled, 1);
    ms.backKey();
    EXPECT_EQ(panel().enabled, 0);
    EXPECT_EQ(destination().enabled, 1);
    EXPECT_EQ(ms.data.cityEnabled[kHernovah], 0);
    EXPECT_EQ(ms.data.currency, 10'000);
}

TEST_F(LicencePanelTest, LicenceOpensTheCitysFoodInTheBusinessDay) {
    // Only mushrooms on board: Chillwood's food, sold nowhere until its licence.
    ms.data.foodSupply = {0, 0, 0, 8, 0, 0, 0, 0, 0};
    // -1 marks a place with no food to offer. Stock alone is not enough: the eight mushrooms stay
    // out until city 3 is enabled.
    EXPECT_EQ(getUnlockedSkewerFood(), (std::array<int, 4>{-1, -1, -1, -1}));
    ms.data.currency = 250;
    ms.open();
    offer(kChillwood);
    buy();
    ASSERT_EQ(ms.data.cityEnabled[kChillwood], 1);
    // Mushrooms are now the only food both licensed and in stock, so they fill all four places.
    EXPECT_EQ(getUnlockedSkewerFood(), (std::array<int, 4>{3, 3, 3, 3}));

    ms.game.rt->startRoom(kRoomInGame);
    ms.game.run(1);
    // A tap sent before the room takes input would be lost, and the stock below would stay at 8.
    ms.game.runUntilInputTaken();
    sysInGame* day = ms.game.rt->find<sysInGame>();
    ASSERT_NE(day, nullptr);
    guiInGameManager& gui = *day->childGUIManager;
    const auto box = gui.childGUIBoxManager->foodBox[kChillwood]->hitBox();
    ms.audio().clearHistory();
    ms.game.tap((box->left + box->right) / 2, (box->top + box->bottom) / 2);
    // Selecting the food takes one piece from the stock at once, and the board now has a skewer to
    // work on.
    EXPECT_EQ(ms.data.foodSupply[kChillwood], 7);
    EXPECT_NE(gui.childGUIBoard->targetSkewer.get(), nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfxSelectFood"});
}

}  // namespace
