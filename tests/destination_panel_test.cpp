/*
 * Taps through a headless main screen and checks the card that opens over a city marker. A test
 * sets the saved data, opens the screen, taps a city, then taps the card's buttons at fixed
 * offsets from the map centre. The card's mode follows from the licence and the days away, and
 * decides whether its main button starts a business day, a drive or the licence panel. Outcomes
 * are read from the panels, the truck, the saved data and the exact list of sounds.
 */
#include <gtest/gtest.h>

#include "business_day/sys_in_game.h"
#include "main_screen_fixture.h"
#include "menus/gui_main_pop_up_destination.h"
#include "menus/gui_main_pop_up_store.h"
#include "menus/gui_main_pop_up_unlock.h"
#include "progress/banners/global_alarm_warning.h"
#include "world_map/gui_main.h"
#include "world_map/route_table.h"

namespace {

// The screen is built but not opened, so a test can still change ms.data before it calls
// ms.open().
class DestinationPanelTest : public ::testing::Test {
  protected:
    guiMainPopUpDestination& panel() { return *ms.system().childPopUpDestination; }
    MapPoint c() { return getMapCentre(); }
    // The main and close buttons mirror each other around the map centre, 35 to either side and 28
    // below. What the main button does depends on the mode of the card.
    void tapMainButton() { ms.game.tap(c().x - 35, c().y + 28); }
    void tapCloseButton() { ms.game.tap(c().x + 35, c().y + 28); }
    void tapShopButton() { ms.game.tap(c().x + 57, c().y - 7); }

    MainScreenGame ms;
};

// Distance comes first: with 0 days left the mode is Business even without a licence. Further
// away, a licence decides between Travel and Licence.
TEST(DestinationModes, ChosenByLicenceAndDaysAway) {
    struct Case {
        int licensed, days;
        DestinationMode mode;
        ButtonFrames frames;
    };
    const Case cases[] = {
        {1, 0, DestinationMode::Business, {0, 1}}, {0, 0, DestinationMode::Business, {0, 1}},
        {1, 2, DestinationMode::Travel, {2, 3}},   {0, 1, DestinationMode::Licence, {4, 5}},
        {0, 4, DestinationMode::Licence, {4, 5}},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(getDestinationMode(k.licensed, k.days), k.mode);
        // Each mode has its own pair of pictures, the pressed one directly after the raised one.
        // Comparing pairs checks both at once.
        const ButtonFrames f = getDestinationButtonFrames(k.mode);
        EXPECT_EQ(std::make_pair(f.up, f.pressed), std::make_pair(k.frames.up, k.frames.pressed));
    }
    EXPECT_EQ(getArrivalDaysText(0), "0 days");
    // The singular is for exactly 1; zero takes the plural.
    EXPECT_EQ(getArrivalDaysText(1), "1 day");
}

// Each case builds its own main screen, so these run without the fixture's: one runtime at a time.
TEST(DestinationPanelCaseTest, MarkerOpensThePanelWithTheCityAndItsDistance) {
    // position is where the truck stands, city the marker that is tapped. shopLive is true just
    // for the row where the two are the same.
    struct Case {
        int position, city, days;
        DestinationMode mode;
        bool shopLive;
    };
    const Case cases[] = {
        {0, 0, 0, DestinationMode::Business, true},
        {1, 2, 2, DestinationMode::Travel, false},
        {0, 4, 1, DestinationMode::Licence, false},
        {2, 1, 2, DestinationMode::Travel, false},
    };
    for (const Case& k : cases) {
        MainScreenGame game;
        // Set before open(), so the screen comes up with the truck already in that city.
        game.data.position = k.position;
        game.open();
        game.tapCity(k.city);
        auto& p = *game.system().childPopUpDestination;
        EXPECT_EQ(p.enabled, 1);
        EXPECT_EQ(game.system().popUpState, 1);
        EXPECT_EQ(p.cityNumber, k.city);
        EXPECT_EQ(p.arrivalTime, k.days);
        EXPECT_EQ(p.mode(), k.mode);
        EXPECT_EQ(p.truckIsHere(), k.shopLive);
        // The store takes over the city together with the card, so it is ready for the shop
        // button.
        EXPECT_EQ(game.system().childPopUpStore->cityNumber, k.city);
        // Comparing the whole history also proves that opening the card makes one sound and no
        // second.
        EXPECT_EQ(game.audio().history(), std::vector<std::string>{"sfxTab"});
    }
}

TEST_F(DestinationPanelTest, ShopButtonReactsOnlyInTheTrucksCity) {
    ms.data.position = 1;
    ms.open();
    ms.tapCity(2);  // licensed, two roads away
    // Press and release go in separate frames so the button state can be read while the finger is
    // down. A live button would show as pressed here.
    ms.game.frame(HeadlessGame::press(c().x + 57, c().y - 7));
    EXPECT_EQ(panel().btnState[2], 0);
    ms.game.frame(HeadlessGame::release(c().x + 57, c().y - 7));
    // The one sound is from the marker, so the dead button stayed silent on release as well.
    EXPECT_EQ(ms.audio().history(), std::vector<std::string>{"sfxTab"});

    // The card is closed first, which gives the map back for the next marker.
    tapCloseButton();
    ms.tapCity(1);
    ms.audio().clearHistory();
    // In the truck's own city the store opens over the panel.
    tapShopButton();
    EXPECT_EQ(ms.audio().history(), std::vector<std::string>{"sfxTab"});
    EXPECT_EQ(ms.system().childPopUpStore->enabled, 1);
    EXPECT_EQ(panel().enabled, 1);
}

// City 4 is one day away but not licensed, so the main button must not start a drive: truck and
// saved position stay where they are.
TEST_F(DestinationPanelTest, LockedCityLeadsToTheLicenceNeverOnTheRoad) {
    ms.open();
    ms.tapCity(4);
    ms.audio().clearHistory();
    tapMainButton();
    EXPECT_EQ(ms.truck().isMoving, 0);
    EXPECT_EQ(ms.data.position, 0);
    EXPECT_EQ(ms.system().childPopUpUnlock->cityNumber, 4);
    // The licence panel opens over the card, which stays.
    EXPECT_EQ(ms.system().childPopUpUnlock->enabled, 1);
    EXPECT_EQ(ms.audio().history(), std::vector<std::string>{"sfxTab"});
    EXPECT_EQ(panel().enabled, 1);
    EXPECT_EQ(ms.system().popUpState, 1);
}

TEST_F(DestinationPanelTest, ButtonsDoNothingWhileAPanelIsOpenAboveIt) {
    ms.open();
    ms.tapCity(2);
    // The casts give both panels one common pointer type, which the braced list needs.
    for (guiMainPopUp* above : {static_cast<guiMainPopUp*>(ms.system().childPopUpStore.get()),
                                static_cast<guiMainPopUp*>(ms.system().childPopUpUnlock.get())}) {
        // Opened through the flag alone, without a tap or a sound. City 2 is in Travel mode, so a
        // main button that still reacted would set the truck moving.
        above->enabled = 1;
        ms.audio().clearHistory();
        tapMainButton();
        tapCloseButton();
        EXPECT_EQ(panel().enabled, 1);
        EXPECT_EQ(ms.truck().isMoving, 0);
        EXPECT_TRUE(ms.audio().history().empty());
        // Closed again, so the second pass tests the other panel by itself.
        above->enabled = 0;
    }
}

// The position jumps to the destination when the drive begins, not when it ends, and the copy in
// the system has to follow the saved one.
TEST_F(DestinationPanelTest, TravelClosesThePanelAndMovesThePositionAtOnce) {
    ms.open();
    ms.tapCity(1);
    tapMainButton();
    EXPECT_EQ(panel().enabled, 0);
    EXPECT_EQ(ms.system().popUpState, 0);
    EXPECT_EQ(ms.data.position, 1);
    EXPECT_EQ(ms.system().playerPosition, 1);
    EXPECT_EQ(ms.truck().startPoint, 0);
    EXPECT_EQ(ms.truck().endPoint, 1);
    EXPECT_EQ(ms.truck().maxNode, 3);
    // The truck has just left Aisenfelde, one tenth along its first road.
    EXPECT_EQ(ms.truck().curNode, 0);
    EXPECT_DOUBLE_EQ(ms.truck().moveTimer, 0.1);
}

TEST(DestinationPanelCaseTest, BusinessNeedsFourFoodUnits) {
    struct Case {
        std::array<int, 9> food;
        int richshireLicensed;
        int opens;
    };
    // Only the licensed cities' foods count: the business day's other boxes refuse a tap.
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0, 0, 0, 0}, 0, 0}, {{0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
        {{1, 1, 1, 0, 0, 0, 0, 0, 1}, 0, 0}, {{1, 1, 1, 0, 0, 0, 0, 0, 1}, 1, 1},
        {{0, 0, 0, 0, 0, 0, 0, 0, 8}, 0, 0}, {{4, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 1},
    };
    for (const Case& k : cases) {
        MainScreenGame game;
        game.data.foodSupply = k.food;
        game.data.cityEnabled[8] = k.richshireLicensed;
        game.open();
        game.tapCity(0);
        game.audio().clearHistory();
        game.game.tap(getMapCentre().x - 35, getMapCentre().y + 28);
        EXPECT_EQ(game.system().inGameState, k.opens);
        EXPECT_EQ(game.audio().history(),
                  std::vector<std::string>{k.opens ? "sfxTab" : "sfxDisabled"});
        // The cast gives null when the first alarm is absent or of another type. -1 then stands
        // for no warning, and a refusal must show state 1.
        const auto* warning = dynamic_cast<const globalAlarmWarning*>(game.data.alarmList[0].get());
        EXPECT_EQ(warning ? warning->warningState : -1, k.opens ? -1 : 1);
        // The panel stays open either way.
        EXPECT_EQ(game.system().childPopUpDestination->enabled, 1);
    }
}

TEST_F(DestinationPanelTest, CloseButtonGivesTheMapBack) {
    ms.open();
    ms.tapCity(3);
    ms.audio().clearHistory();
    tapCloseButton();
    EXPECT_EQ(panel().enabled, 0);
    EXPECT_EQ(ms.system().popUpState, 0);
    EXPECT_EQ(ms.audio().history(), std::vector<std::string>{"sfxTab"});
}

// A whole visit: pick a city on the map, drive there, and open for business on arrival.
TEST_F(DestinationPanelTest, TravelThenOpenForBusiness) {
    ms.data.foodSupply = {2, 1, 1, 0, 0, 0, 0, 0, 0};
    ms.open();
    ms.game.run(20);  // the screen has faded in
    // A copy, not a reference, because the drive changes the weather that is compared with it
    // below.
    const auto forecast = ms.data.weather;
    const int day = ms.data.day;

    ms.tapCity(2);
    ASSERT_EQ(panel().cityNumber, 2);
    EXPECT_EQ(panel().arrivalTime, getArrivalTime(0, 2));
    EXPECT_EQ(panel().mode(), DestinationMode::Travel);
    tapMainButton();
    // Enough frames for the truck to reach city 2 and stop exactly on its marker.
    ms.game.run(11);
    EXPECT_EQ(ms.truck().isMoving, 0);
    const MapPoint city2 = ms.cityPoint(2);
    EXPECT_EQ(std::make_pair(ms.truck().x, ms.truck().y), std::make_pair(city2.x, city2.y));
    // Arrival moves the forecast up: what was tomorrow's weather at departure is now today's. The
    // day counter does not move with it.
    EXPECT_EQ(ms.data.weather[2][0], forecast[2][1]);
    EXPECT_EQ(ms.data.day, day);

    // The same marker now gives the other mode, because no days of travel are left.
    ms.tapCity(2);
    EXPECT_EQ(panel().arrivalTime, 0);
    EXPECT_EQ(panel().mode(), DestinationMode::Business);
    tapMainButton();
    EXPECT_EQ(ms.system().inGameState, 1);
    // The screen fades to black over 20 frames, the tap's own frame the first, and only then
    // does the day open.
    ms.game.run(18);
    // The black grows by 5 per frame: the tap's frame and 18 more make 19 x 5 = 95, one step
    // before full, and the room has not changed yet.
    EXPECT_EQ(ms.system().childGUI->alphaBlackSwitch, 95);
    EXPECT_EQ(ms.game.rt->roomName(), "roomMain");
    ms.game.run(1);
    EXPECT_EQ(ms.game.rt->roomName(), "roomInGame");
    EXPECT_FALSE(ms.game.host->audio().isPlaying("bgmMain"));
    EXPECT_NE(ms.game.rt->find<sysInGame>(), nullptr);
    EXPECT_EQ(ms.data.position, 2);
}

}  // namespace
