/*
 * Checks the world map from its data tables up to the running main screen. The first tests call
 * the route, geometry and weather functions directly and compare them with answers worked out
 * here, by a search of the roads or from a table of weather bands. The rest start a headless game,
 * set the shared game data, open the main screen and then feed it taps, keys and frames, reading
 * panels, truck, sounds and storage afterwards. Data that the screen takes over on opening, such
 * as position and currency, has to be set before the open call.
 */
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <set>
#include <sstream>
#include <vector>

#include "ads/banner_height.h"
#include "case_names.h"
#include "main_screen_fixture.h"
#include "menus/gui_main_pop_up_destination.h"
#include "menus/gui_main_pop_up_exit.h"
#include "menus/gui_main_pop_up_journal.h"
#include "menus/gui_main_pop_up_save.h"
#include "menus/gui_main_pop_up_store.h"
#include "menus/gui_main_pop_up_unlock.h"
#include "menus/gui_main_pop_up_upgrade_list.h"
#include "menus/reputation_gauge.h"
#include "state/save_files.h"
#include "world_map/city_routes.h"
#include "world_map/gui_main.h"
#include "world_map/main_controls.h"
#include "world_map/weather.h"

namespace {

// ---- Roads and routes -------------------------------------------------------------------

// Fewest roads between two cities, found by walking the road network itself.
int fewestRoads(int from, int to) {
    // A breadth-first search: cities leave the queue in order of distance, so the first time a
    // city is reached is also by the fewest roads. A distance of -1 marks a city not reached yet,
    // which also keeps it from being queued twice.
    std::array<int, 9> dist;
    dist.fill(-1);
    dist[from] = 0;
    std::deque<int> queue{from};
    while (!queue.empty()) {
        const int at = queue.front();
        queue.pop_front();
        for (int next = 0; next < 9; ++next)
            if (dist[next] < 0 && hasRoad(at, next)) {
                dist[next] = dist[at] + 1;
                queue.push_back(next);
            }
    }
    // Still -1 if no chain of roads joins the two cities.
    return dist[to];
}

TEST(RouteTable, EveryRouteIsShortestSymmetricAndDrivesAlongRoads) {
    int roads = 0;
    for (int a = 0; a < 9; ++a)
        for (int b = 0; b < 9; ++b) {
            SCOPED_TRACE(std::to_string(a) + " to " + std::to_string(b));
            // A road joins two cities both ways, so it is counted just for a < b; otherwise the
            // total checked below would come out doubled.
            if (a < b && hasRoad(a, b)) ++roads;
            const int days = getArrivalTime(a, b);
            EXPECT_EQ(days, getArrivalTime(b, a));
            EXPECT_EQ(days, fewestRoads(a, b));
            EXPECT_EQ(getDestinationRoute(a, b, 0), a);
            EXPECT_EQ(getDestinationRoute(a, b, days), b);
            // A route has five entries, the start at index 0 and the destination at index days, so
            // the longest journey is four roads. Entries past the destination hold -1.
            for (int i = 0; i < 5; ++i) {
                const int here = getDestinationRoute(a, b, i);
                if (i > days) {
                    EXPECT_EQ(here, -1);
                    continue;
                }
                // Driving back passes the same cities in reverse: with days = 4, entry 1 of one
                // direction is entry 3 of the other.
                EXPECT_EQ(here, getDestinationRoute(b, a, days - i));
                if (i >= 1) {
                    EXPECT_TRUE(hasRoad(getDestinationRoute(a, b, i - 1), here));
                }
            }
        }
    EXPECT_EQ(roads, 11);
    // Arguments out of range are answered with -1 rather than read past the tables: cities run
    // from 0 to 8 and route entries from 0 to 4.
    EXPECT_EQ(getArrivalTime(3, 9), -1);
    EXPECT_EQ(getDestinationRoute(0, 1, 5), -1);
}

TEST(RouteTable, TiesAreSettledAsTheMapDrives) {
    struct Case {
        int from, to;
        CityRoute route;
    };
    // Several pairs have more than one shortest route, and the table fixes which is driven. From 0
    // to 3, both 0-5-3 and 0-2-3 take two roads (1 to 2 and 2 to 0 drive the latter's), and the
    // one through 5 is expected. A length check alone would accept either.
    const Case cases[] = {
        {0, 3, {0, 5, 3, -1, -1}}, {3, 4, {3, 5, 7, 4, -1}},  {4, 5, {4, 7, 5, -1, -1}},
        {2, 8, {2, 0, 5, 7, 8}},   {8, 2, {8, 7, 5, 0, 2}},   {0, 6, {0, 5, 3, 1, 6}},
        {4, 6, {4, 7, 1, 6, -1}},  {1, 2, {1, 3, 2, -1, -1}}, {5, 5, {5, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) EXPECT_EQ(getRoute(c.from, c.to), c.route) << c.from << "-" << c.to;
}

// ---- Map geometry -------------------------------------------------------------------------

TEST(MapGeometry, RoadCurveRunsFromCityToCityThroughItsPull) {
    HeadlessGame game;
    ensureDataManager();
    // The room has to be running first, because the positions below are expected relative to its
    // centre.
    game.rt->startRoom("roomMain");
    // The 160 x 240 room has its centre at (80, 120).
    EXPECT_EQ(getCityPosition(0, "X"), 50);
    EXPECT_EQ(getCityPosition(0, "Y"), 134);
    // -1 is no city; it is answered with the room's far corner, twice the centre in both
    // directions.
    EXPECT_EQ(getCityPosition(-1, "X"), 160);
    EXPECT_EQ(getCityPosition(-1, "Y"), 240);
    // The two lookups name the same road from opposite ends, so a control point must not depend on
    // the direction of travel.
    EXPECT_EQ(getControlPoint(2, 0, "X"), 33);
    EXPECT_EQ(getControlPoint(0, 2, "Y"), 132);
    const MapPoint c = getMapCentre();
    const MapPoint p0 = cityPointAround(0, c), p1 = cityPointAround(2, c);
    const MapPoint pull = controlPointAround(0, 2, c);
    const MapPoint mid = getRoadPoint(p0, pull, p1, 0.5);
    EXPECT_DOUBLE_EQ(mid.x, 35.5);
    EXPECT_DOUBLE_EQ(mid.y, 129.5);
    EXPECT_DOUBLE_EQ(getRoadPoint(p0, pull, p1, 0).x, p0.x);
    EXPECT_DOUBLE_EQ(getRoadPoint(p0, pull, p1, 1).y, p1.y);
}

// ---- Journeys -----------------------------------------------------------------------------

struct Journey {
    // One journey to drive; days is also its number of roads, since a road takes one day.
    int from, to, days;
};

class JourneyTest : public ::testing::TestWithParam<Journey> {};

TEST_P(JourneyTest, ElevenFramesARoadAndOneForecastShiftPerRoad) {
    const Journey j = GetParam();
    MainScreenGame ms;
    ms.data.position = j.from;
    ms.data.cityEnabled.fill(1);
    ms.open();
    // A copy, taken before the tap because the journey shifts the forecast in place.
    const auto before = ms.data.weather;
    const auto date = std::make_tuple(ms.data.year, ms.data.month, ms.data.day);

    ms.tapCity(j.to);
    auto* panel = ms.system().childPopUpDestination.get();
    ASSERT_EQ(panel->enabled, 1);
    EXPECT_EQ(panel->arrivalTime, j.days);
    const MapPoint c = getMapCentre();
    // The main button travels.
    ms.game.tap(c.x - 35, c.y + 28);
    ASSERT_EQ(ms.truck().isMoving, 1);
    // The position is the destination from the moment of departure, while the truck is still on
    // its way. A game saved on the road therefore loads as arrived.
    EXPECT_EQ(ms.data.position, j.to);

    std::vector<int> citiesReached;
    int frames = 0;
    int lastNode = 0;
    // The limit of 100 stops the test from hanging if the truck does not arrive. The longest
    // journey here, four roads, takes 11 * 4 + 1 = 45 frames, of which the loop counts 44, the
    // release frame being already past.
    while (ms.truck().isMoving == 1 && frames < 100) {
        ms.game.run(1);
        ++frames;
        playerMain& t = ms.truck();
        // curNode is the index of the last city reached on the route, so a change marks the end of
        // a road.
        if (t.curNode != lastNode) {
            lastNode = t.curNode;
            // The frame a road ends, the truck stands exactly on the city it has reached.
            const MapPoint at = ms.cityPoint(t.destPoint[t.curNode]);
            EXPECT_DOUBLE_EQ(t.x, at.x);
            EXPECT_DOUBLE_EQ(t.y, at.y);
            citiesReached.push_back(t.destPoint[t.curNode]);
        }
    }
    // The release frame already moved the truck one tenth along.
    EXPECT_EQ(frames + 1, 11 * j.days + 1);
    // Starts at 1, because the city of departure is not one that the truck reaches.
    std::vector<int> route;
    for (int i = 1; i <= j.days; ++i) route.push_back(getDestinationRoute(j.from, j.to, i));
    EXPECT_EQ(citiesReached, route);
    const MapPoint end = ms.cityPoint(j.to);
    EXPECT_EQ(std::make_pair(ms.truck().x, ms.truck().y), std::make_pair(end.x, end.y));
    // Every road moved each city's forecast on by one day; the date stayed.
    for (int city = 0; city < 9; ++city)
        for (int d = 0; d + j.days < 5; ++d)
            EXPECT_EQ(ms.data.weather[city][d], before[city][d + j.days]);
    EXPECT_EQ(std::make_tuple(ms.data.year, ms.data.month, ms.data.day), date);
}

INSTANTIATE_TEST_SUITE_P(Roads, JourneyTest,
                         ::testing::Values(Journey{0, 2, 1}, Journey{0, 3, 2}, Journey{2, 8, 4},
                                           Journey{8, 2, 4}, Journey{6, 0, 4}),
                         [](const auto& info) {
                             return caseName("city", info.param.from, "to", info.param.to);
                         });

TEST(Journey, SavingOnTheRoadKeepsTheForecastOfTheArrival) {
    // Saved during each road of a journey of two days and after it.
    for (const int savedAfterFrames : {3, 15, 40}) {
        // Two roads take 22 frames after the release frame, 11 each: 3 frames fall on the first
        // road, 15 on the second, and 40 after the arrival.
        MainScreenGame ms;
        ms.data.position = 0;
        ms.data.cityEnabled.fill(1);
        ms.open();
        const auto before = ms.data.weather;
        ms.tapCity(3);
        const MapPoint c = getMapCentre();
        ms.game.tap(c.x - 35, c.y + 28);
        ASSERT_EQ(ms.truck().isMoving, 1);
        ms.game.run(savedAfterFrames);
        const MainLayout l = getMainLayout(ms.system().bannerHeight);
        ms.game.tap(l.c, l.h - 30);
        ASSERT_EQ(ms.system().childPopUpSave->saveSucceeded, 1);
        // Closes the save panel. The 40 frames that follow are enough to finish the journey from
        // wherever it was saved.
        ms.game.tap(l.c, l.m + 18);
        ms.game.run(40);
        ASSERT_EQ(ms.truck().isMoving, 0);
        // The journey moved the forecast on by its two days, no more, save or not.
        const auto arrived = ms.data.weather;
        // Five days are forecast, so after a shift of two just days 0 to 2 have an old value to
        // compare with; the last two are new.
        for (int city = 0; city < 9; ++city)
            for (int d = 0; d + 2 < 5; ++d)
                EXPECT_EQ(arrived[city][d], before[city][d + 2]) << savedAfterFrames;
        // The saved game stands at the destination with that very forecast.
        ms.data.weather = before;
        // The old forecast was put back first, so the load itself has to restore the one of the
        // arrival. Without that, a load that left the weather alone would pass.
        ASSERT_EQ(loadDataManagerIni(), 0);
        EXPECT_EQ(ms.data.position, 3);
        EXPECT_EQ(ms.data.weather, arrived) << savedAfterFrames;
    }
}

TEST(Journey, TruckMovesAlongTheCurveInTenths) {
    MainScreenGame ms;
    ms.open();
    // The journey is started directly, without the destination panel, so the first frame run below
    // is also the first tenth of the road.
    ms.truck().startPoint = 0;
    ms.truck().startJourney(2, 1);
    const MapPoint c = getMapCentre();
    const MapPoint p0 = ms.cityPoint(0), p1 = ms.cityPoint(2);
    const MapPoint pull = controlPointAround(0, 2, c);
    for (int tenth = 1; tenth <= 10; ++tenth) {
        ms.game.run(1);
        const MapPoint want = getRoadPoint(p0, pull, p1, tenth / 10.0);
        EXPECT_NEAR(ms.truck().x, want.x, 1e-9) << tenth;
        EXPECT_NEAR(ms.truck().y, want.y, 1e-9) << tenth;
    }
    // The curve is complete after ten frames, but a road lasts eleven: the frame that ends it is
    // still to come.
    EXPECT_DOUBLE_EQ(ms.truck().moveTimer, 1.0);
}

TEST(Journey, MarkersOnlyClickWhileTheTruckIsOnTheRoad) {
    MainScreenGame ms;
    ms.open();
    ms.truck().startPoint = 0;
    ms.truck().startJourney(5, 1);
    // Two frames of eleven, so the truck is well between cities when the marker is tapped.
    ms.game.run(2);
    ms.tapCity(1);
    EXPECT_EQ(ms.system().popUpState, 0);
    EXPECT_EQ(ms.system().childPopUpDestination->enabled, 0);
    EXPECT_TRUE(ms.heard("sfxTab"));
}

// ---- Weather ------------------------------------------------------------------------------

// A season's bands "upTo:code ...", by city, then spring, summer, autumn, winter.
const char* const kWeatherBands[9][4] = {
    {"49:0 74:1 100:2", "69:0 100:2", "24:0 74:1 100:2", "32:0 65:1 100:3"},
    {"49:0 74:1 100:2", "69:0 100:2", "49:0 74:1 100:2", "32:0 65:1 100:3"},
    {"49:0 74:1 100:2", "79:0 100:2", "49:0 74:1 100:2", "59:0 79:1 100:2"},
    {"49:0 74:1 100:2", "69:0 100:2", "24:0 74:1 100:2", "32:0 65:1 100:3"},
    {"59:0 79:1 100:2", "79:0 100:2", "59:0 79:1 100:2", "49:0 74:1 100:2"},
    {"49:0 74:1 100:2", "69:0 100:2", "24:0 74:1 100:2", "32:0 65:1 100:3"},
    {"24:0 49:1 74:2 100:3", "34:0 79:1 100:2", "24:0 49:1 74:2 100:3", "24:0 49:1 100:3"},
    {"49:0 74:1 100:2", "79:0 100:2", "49:0 74:1 100:2", "59:0 79:1 100:2"},
    {"24:0 49:1 74:2 100:3", "34:0 59:1 100:2", "24:0 49:1 74:2 100:3", "24:0 49:1 59:2 100:3"},
};
// Rows follow the order of the band columns, spring to winter; winter runs over the turn of the
// year.
constexpr int kSeasonMonths[4][3] = {{3, 4, 5}, {6, 7, 8}, {9, 10, 11}, {12, 1, 2}};

// Bounds are inclusive and rise along the string, so the first band with r <= upTo is the right
// one. For city 6 in winter, "24:0 49:1 100:3", a draw of 49 gives 1 and 50 gives 3. A draw above
// the last bound gives -1.
int expectedWeather(int city, int season, int r) {
    std::istringstream bands(kWeatherBands[city][season]);
    int upTo = 0, code = 0;
    char colon = 0;
    while (bands >> upTo >> colon >> code)
        if (r <= upTo) return code;
    return -1;
}

// Tries all 101 draws from 0 to 100 in all twelve months, so an error of one at a band's edge
// shows.
TEST(Weather, EveryDrawFallsInItsCitysSeasonalBand) {
    for (int city = 0; city < 9; ++city)
        for (int season = 0; season < 4; ++season)
            for (int month : kSeasonMonths[season])
                for (int r = 0; r <= 100; ++r)
                    ASSERT_EQ(weatherForDraw(city, month, r), expectedWeather(city, season, r))
                        << "city " << city << " month " << month << " r " << r;
}

TEST(Weather, SeededDrawsShowEveryAllowedCodeAndNoOther) {
    // A fixed seed, so the draws are the same on each run.
    HeadlessGame game(11);
    dataManager& data = ensureDataManager();
    for (int city = 0; city < 9; ++city)
        for (int season = 0; season < 4; ++season) {
            // One month stands for its season here; the test above covers the other two.
            data.month = kSeasonMonths[season][0];
            std::set<int> allowed, seen;
            for (int r = 0; r <= 100; ++r) allowed.insert(expectedWeather(city, season, r));
            // The narrowest band, code 2 for city 8 in winter, holds 10 of the 101 draws (50 to
            // 59), so 800 draws leave ample room to meet it.
            for (int i = 0; i < 800; ++i) seen.insert(getRandomWeatherStatus(city));
            EXPECT_EQ(seen, allowed) << "city " << city << " season " << season;
        }
}

// ---- Main-screen controls -----------------------------------------------------------------

TEST(MainScreen, OpensFromBlackWithItsMusicAndEveryPanelClosed) {
    MainScreenGame ms;
    ms.data.position = 4;
    ms.open(false);
    sysMain& s = ms.system();
    EXPECT_TRUE(ms.game.host->audio().isPlaying("bgmMain"));
    EXPECT_EQ(s.playerPosition, 4);
    for (guiMainPopUp* panel : s.panels()) {
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->enabled, 0);
        EXPECT_EQ(panel->parentsSystem.get(), &s);
    }
    EXPECT_EQ(ms.truck().x, ms.cityPoint(4).x);
    EXPECT_EQ(ms.truck().y, ms.cityPoint(4).y);
    // The black goes from 95 to 0 within 19 frames, which is 5 a frame on average.
    EXPECT_EQ(s.childGUI->alphaBlackSwitch, 95);
    ms.game.run(19);
    EXPECT_EQ(s.childGUI->alphaBlackSwitch, 0);
}

TEST(MainScreen, EveryPanelIsFinishedAndAnEmptyQuestSlotTakesNoPress) {
    MainScreenGame ms;
    // -1 in the second entry leaves the second side quest slot empty.
    ms.data.subQuestNumber = {4, -1};
    ms.open();
    // No control leads to a panel that would only refuse.
    for (guiMainPopUp* panel : ms.system().panels()) {
        EXPECT_TRUE(panel->isBuilt());
        EXPECT_EQ(panel->enabled, 0);
    }
    const MainLayout l = getMainLayout(ms.system().bannerHeight);
    const platform::Rect empty = getMainControlRect(MainControl::QuestSub1, l);
    // Clears the sounds made while opening, so that anything heard afterwards comes from the tap.
    ms.audio().clearHistory();
    ms.game.tap(empty.left + 1, empty.top + 1);
    EXPECT_TRUE(ms.audio().history().empty());
    EXPECT_EQ(ms.system().popUpState, 0);
}

TEST(MainScreen, PressOnTheMapWhileAPanelIsOpenSetsNoFlag) {
    MainScreenGame ms;
    ms.open();
    ms.tapCity(1);
    ASSERT_EQ(ms.system().popUpState, 1);
    const MainLayout l = getMainLayout(ms.system().bannerHeight);
    const platform::Rect save = getMainControlRect(MainControl::Save, l);
    // Press and release are sent as separate frames so that the flag can be read between them; a
    // whole tap would hide a flag that was set and cleared again.
    ms.game.frame(HeadlessGame::press(l.c, save.bottom - 4));
    EXPECT_EQ(ms.system().isPressedSave, 0);
    ms.game.frame(HeadlessGame::release(l.c, save.bottom - 4));
    EXPECT_FALSE(ms.game.storage->exists(kSaveFileName));
    EXPECT_EQ(ms.system().childPopUpSave->enabled, 0);
}

TEST(MainScreen, SaveButtonWritesTheFileAndTellsHowItWent) {
    for (const bool diskFull : {false, true}) {
        MainScreenGame ms;
        ms.open();
        ms.data.currency = 345;
        // Makes the save's write fail. The panel must open all the same, with the other message,
        // and no file may be left behind.
        if (diskFull) ms.game.storage->failNextWriteAfter(0);
        const MainLayout l = getMainLayout(ms.system().bannerHeight);
        ms.game.frame(HeadlessGame::press(l.c, l.h - 30));
        EXPECT_EQ(ms.system().isPressedSave, 1);
        ms.game.frame(HeadlessGame::release(l.c, l.h - 30));
        guiMainPopUpSave& panel = *ms.system().childPopUpSave;
        EXPECT_EQ(panel.enabled, 1);
        EXPECT_EQ(ms.system().popUpState, 1);
        EXPECT_EQ(ms.system().isPressedSave, 0);
        EXPECT_EQ(ms.game.storage->exists(kSaveFileName), !diskFull);
        EXPECT_EQ(panel.saveSucceeded, diskFull ? 0 : 1);
        EXPECT_EQ(getSaveMessage(0, panel.saveSucceeded),
                  diskFull ? "Save failed!" : "Game Saved.");
        // Its button closes it again.
        ms.game.tap(l.c, l.m + 18);
        EXPECT_EQ(panel.enabled, 0);
        EXPECT_EQ(ms.system().popUpState, 0);
    }
}

TEST(MainScreen, BackKeyClosesTheTopPanelFirst) {
    // The values index the panels array below, so both must keep the same order.
    enum Panel { Dest, Store, Unlock, Journal, Upgrade, Save };
    struct Case {
        std::vector<Panel> open;
        std::vector<Panel> stillOpen;
        int popUpAfter;
    };
    // Back closes one panel at a time: the store before the unlock panel, and either before the
    // destination panel; the upgrade list goes before the journal. popUpState stays 1 as long as a
    // panel is left.
    const Case cases[] = {
        {{Dest, Store}, {Dest}, 1},
        {{Dest, Unlock}, {Dest}, 1},
        {{Dest, Store, Unlock}, {Dest, Unlock}, 1},
        {{Journal, Upgrade}, {Journal}, 1},
        {{Dest}, {}, 0},
        {{Save}, {}, 0},
    };
    for (const Case& c : cases) {
        MainScreenGame ms;
        ms.open();
        sysMain& s = ms.system();
        const std::array<guiMainPopUp*, 6> panels{
            s.childPopUpDestination.get(), s.childPopUpStore.get(),       s.childPopUpUnlock.get(),
            s.childPopUpJournal.get(),     s.childPopUpUpgradeList.get(), s.childPopUpSave.get()};
        for (Panel p : c.open) panels[p]->enabled = 1;
        // Panels enabled by hand do not go through the usual opening, so the state that says a
        // panel is open is set by hand too.
        s.popUpState = 1;
        ms.backKey();
        for (int p = 0; p < 6; ++p) {
            const bool want =
                std::find(c.stillOpen.begin(), c.stillOpen.end(), p) != c.stillOpen.end();
            EXPECT_EQ(panels[p]->enabled, want ? 1 : 0) << "panel " << p;
        }
        EXPECT_EQ(s.popUpState, c.popUpAfter);
        EXPECT_EQ(ms.audio().history(), std::vector<std::string>{"sfxTab"});
    }
}

TEST(MainScreen, MoneyIsCountedOverTwentyFrames) {
    struct Case {
        int from, to;
        double step;
    };
    // The step is the difference divided by 20, whatever its sign: (57 - 50) / 20 = 0.35.
    for (const Case& c : {Case{0, 100, 5}, Case{300, 100, -10}, Case{50, 57, 0.35}}) {
        MainScreenGame ms;
        // Set before opening, so that the display starts from this amount and the later change is
        // what gets counted.
        ms.data.currency = c.from;
        ms.open();
        guiMain& hud = *ms.system().childGUI;
        ms.data.currency = c.to;
        for (int frame = 1; frame < 20; ++frame) {
            ms.game.run(1);
            EXPECT_NEAR(hud.tempCurrency, c.from + c.step * frame, 1e-9) << frame;
        }
        ms.game.run(1);
        // Exact, unlike the frames before: the last one has to land on the amount itself, without
        // rounding left over from adding steps such as 0.35.
        EXPECT_EQ(hud.tempCurrency, c.to);
        EXPECT_EQ(hud.postCurrency, c.to);
    }
}

TEST(MainScreen, DimsTheMapWhileAPanelIsOpen) {
    MainScreenGame ms;
    ms.open();
    ms.tapCity(0);
    ms.game.run(1);
    EXPECT_EQ(ms.system().childGUI->alphaBlackPopUp, 25);
    ms.backKey();
    ms.game.run(1);
    EXPECT_EQ(ms.system().childGUI->alphaBlackPopUp, 0);
}

// ---- Drawing helpers and the video ---------------------------------------------------------

TEST(ReputationGauge, LengthByStyle) {
    struct Case {
        int style;
        double value, length;
        bool drawn;
    };
    // For styles 0 and 1 the lengths fit a straight line less 1: 0.48 * 100 - 1 = 47 and 0.5 * 100
    // - 1 = 49. The cases around 4 sit close to the limit of 1 on both sides: 0.5 * 4 - 1 = 1
    // passes, 0.5 * 3.9 - 1 = 0.95 does not.
    for (const Case& c : {Case{0, 100, 47, true}, Case{1, 100, 49, true}, Case{1, 4, 1, true},
                          Case{1, 3.9, 0.95, false}, Case{0, 4.1, 0.968, false},
                          Case{0, 3, 0.44, false}, Case{2, 50, 24, true}}) {
        const double length = getReputationGaugeLength(c.style, c.value);
        EXPECT_NEAR(length, c.length, 1e-9);
        EXPECT_EQ(length >= 1, c.drawn);
    }
}

// The strip follows the screen's height in density-independent pixels: 32 dp up to 400 dp, 50 up
// to 720, 90 above, whatever the density.
TEST(BannerStrip, HeightFollowsTheScreensHeightInDp) {
    struct Case {
        const char* what;
        double density, viewHeight;
        int displayHeight, units;
    };
    // The dp height is displayHeight / density, and the strip's height is then turned into view
    // units and rounded: dp * density * viewHeight / displayHeight. On the 420 dpi phone, 1920 /
    // 2.625 = 731 dp gives 90, and 90 * 2.625 * 284 / 1920 = 34.9, so 35. The cases at 400, 720
    // and 721 pin down that both limits belong to the lower step.
    const Case cases[] = {
        {"320 x 480 window at 160 dpi: 50 dp", 1, 240, 480, 25},
        {"1080 x 1920 phone at 420 dpi: 731 dp, 90", 420.0 / 160, 284, 1920, 35},
        {"720 x 1280 phone at 320 dpi: 640 dp, 50", 2, 284, 1280, 22},
        {"exactly 400 dp: 32", 1, 240, 400, 19},
        {"exactly 720 dp: 50", 1, 240, 720, 17},
        {"721 dp: 90", 1, 240, 721, 30},
        {"a dense small screen: 350 dp, 32", 4, 240, 1400, 22},
    };
    for (const Case& c : cases)
        EXPECT_EQ(smartBannerHeightFor(c.density, c.viewHeight, c.displayHeight), c.units)
            << c.what;
}

}  // namespace
