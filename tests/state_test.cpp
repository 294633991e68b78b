/*
 * Checks the one record that holds the game's progress and settings: its starting values, its trip
 * through the save and settings files, the repair of damaged values, writes that fail, and the
 * banner stack it keeps. Most tests change fields, save, spoil or reset the values in memory, load
 * again and compare the fields or the text of the file. Creating the record reads both files, so a
 * test that needs prepared contents there writes them before its first ensureDataManager call.
 * Failing writes are armed through the storage of the headless game.
 */
#include <SimpleIni.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "headless_fixture.h"
#include "progress/banners/global_alarm_parents.h"
#include "state/data_manager.h"
#include "state/save_files.h"
#include "text/system_messages.h"

namespace {

// Each test has its own game and storage. The record is made by the first call of data(), and
// later calls return the same one.
class StateTest : public ::testing::Test {
  protected:
    dataManager& data() { return ensureDataManager(); }
    // A save that is not there reads as empty text, so a search in it fails as an ordinary
    // expectation.
    std::string readSave() { return game.storage->read(kSaveFileName).value_or(""); }
    HeadlessGame game;
};

TEST_F(StateTest, FreshRecordHoldsTheNewGameValues) {
    dataManager& d = data();
    EXPECT_EQ(d.stringName, "Default Name");
    EXPECT_EQ(d.gender, "MALE");
    EXPECT_EQ(std::make_tuple(d.year, d.month, d.day, d.position, d.currency),
              std::make_tuple(0, 3, 1, 0, 0));
    EXPECT_EQ(d.foodSupply, (std::array<int, 9>{8, 8, 8, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(d.cityEnabled, (std::array<int, 9>{1, 1, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(d.upgradeState, (std::array<int, 5>{1, 0, 0, 0, 0}));
    EXPECT_EQ(d.subQuestNumber, (std::array<int, 2>{-1, -1}));
    EXPECT_EQ(d.mainQuestNumber, 3);
    EXPECT_EQ(std::make_tuple(d.volumeMusic, d.volumeSound, d.dateGetRewards, d.windowStatus),
              std::make_tuple(2, 4, 0, 1));
    // Spring forecast: no snow anywhere but the two northern cities.
    for (int city = 0; city < 9; ++city)
        for (int day = 0; day < 5; ++day)
            if (city != 6 && city != 8) {
                EXPECT_NE(d.weather[city][day], 3);
            }
    game.run(1);
    EXPECT_EQ(d.maxWeight, 32);
}

// The forecast of a new record is the world map's draw from the seeded generator: the same seed
// gives the same forecast, another seed another one.
TEST(FreshForecastTest, IsDrawnFromTheSeededGenerator) {
    // The lambda returns the weather by value, so the forecast outlives the game, which ends with
    // the call. That also keeps two games from running at once.
    auto forecast = [](std::uint64_t seed) {
        HeadlessGame game(seed);
        return ensureDataManager().weather;
    };
    EXPECT_EQ(forecast(7), forecast(7));
    // Both seeds are fixed, so two equal forecasts cannot turn up by chance in some later run.
    EXPECT_NE(forecast(7), forecast(8));
}

TEST_F(StateTest, OnlyOneRecordExists) {
    dataManager& first = data();
    EXPECT_EQ(&ensureDataManager(), &first);
    game.rt->registerRoom("other", [](platform::Runtime&) {});
    game.rt->startRoom("other");
    // The count is taken after a change of room: neither that nor a repeated ensureDataManager
    // call may add a second record.
    EXPECT_EQ(game.rt->all<dataManager>().size(), 1u);
}

TEST_F(StateTest, InitializeWithoutSaveGivesNewGameButKeepsSettingsAndStack) {
    dataManager& d = data();
    // The values differ from those of a new game, such as volumes 5 and 0 against 2 and 4 or
    // window status 3 against 1, so a kept value can be told from a reset one.
    d.currency = 500;
    d.volumeMusic = 5;
    d.volumeSound = 0;
    d.language = 1;
    d.windowStatus = 3;
    d.alarmCount = 2;
    d.initializeDataManager();
    EXPECT_EQ(d.currency, 0);
    // The volumes are settings, kept as the settings file keeps them.
    EXPECT_EQ(d.volumeMusic, 5);
    EXPECT_EQ(d.volumeSound, 0);
    EXPECT_EQ(d.language, 1);
    // Starting over leaves -1 here, while the record made on a first run starts with 0.
    EXPECT_EQ(d.dateGetRewards, -1);
    EXPECT_EQ(d.windowStatus, 3);
    EXPECT_EQ(d.alarmCount, 2);
}

TEST_F(StateTest, InitializeWithSaveRestoresTheLastSave) {
    dataManager& d = data();
    d.currency = 321;
    d.position = 4;
    ASSERT_TRUE(saveDataManagerIni());
    // Memory is spoiled after the save, so 321 and 4 can only come back from the file.
    d.currency = 9999;
    d.position = 0;
    d.initializeDataManager();
    EXPECT_EQ(d.currency, 321);
    EXPECT_EQ(d.position, 4);
}

TEST_F(StateTest, EveryKeyRoundTripsExactly) {
    dataManager& d = data();
    // Every character the file must escape, in a name short enough for the keyboard; its line
    // break loads as a mark, so that the name draws on one line.
    d.stringName = "김\n[x]=y\"\\";
    const std::string loadedName = "김?[x]=y\"\\";
    d.gender = "FEMALE";
    d.year = 2;
    d.month = 12;
    d.day = 7;
    d.position = 8;
    d.currency = 123456;
    for (int i = 0; i < 10; ++i) d.achievementState[i] = i % 4;
    d.skewerSelled = 77;
    d.foodPurchased = 88;
    d.subQuestCleared = 5;
    d.twitterAccessed = 1;
    d.upgradeState = {4, 3, 2, 1, 0};
    d.mainQuestNumber = 7;
    d.subQuestNumber = {12, 3};
    d.mainQuestCurrentValue = 2.5;
    // 0.1 has no exact binary form, so it compares equal after loading only if enough digits were
    // written.
    d.subQuestCurrentValue = {0.1, 7};
    d.dateGetRewards = 1439;
    for (int i = 0; i < 9; ++i) {
        d.foodSupply[i] = i * 3;
        // The values run from 37.4 for city 0 to 38.2 for city 8; the first is also looked for in
        // the file's text below.
        d.reputation[i] = 37.4 + i / 10.0;
        d.cityEnabled[i] = i % 2;
        // The pattern runs through 0 to 3, which loading leaves as they are, and differs between
        // neighbouring cities and days, so swapped indices would show.
        for (int day = 0; day < 5; ++day) d.weather[i][day] = (i + day) % 4;
    }
    ASSERT_TRUE(saveDataManagerIni());
    const std::string first = readSave();
    // A copy of the values, needed because the record itself is reset before it is loaded.
    struct Saved {
        std::string stringName;
        std::array<int, 10> achievementState;
        std::array<int, 5> upgradeState;
        std::array<int, 2> subQuestNumber;
        std::array<double, 2> subQuestCurrentValue;
        std::array<int, 9> foodSupply;
        std::array<double, 9> reputation;
        std::array<std::array<int, 5>, 9> weather;
        std::array<int, 9> cityEnabled;
    } const saved{d.stringName,           d.achievementState, d.upgradeState, d.subQuestNumber,
                  d.subQuestCurrentValue, d.foodSupply,       d.reputation,   d.weather,
                  d.cityEnabled};

    // Without this reset, a key that was never written or read would still pass with the value
    // left in memory.
    d.setNewGameValues();
    ASSERT_EQ(loadDataManagerIni(), 0);
    EXPECT_EQ(d.stringName, loadedName);
    EXPECT_EQ(d.gender, "FEMALE");
    EXPECT_EQ(std::make_tuple(d.year, d.month, d.day, d.position, d.currency),
              std::make_tuple(2, 12, 7, 8, 123456));
    EXPECT_EQ(d.achievementState, saved.achievementState);
    EXPECT_EQ(
        std::make_tuple(d.skewerSelled, d.foodPurchased, d.subQuestCleared, d.twitterAccessed),
        std::make_tuple(77, 88, 5, 1));
    EXPECT_EQ(d.upgradeState, saved.upgradeState);
    EXPECT_EQ(d.mainQuestNumber, 7);
    EXPECT_EQ(d.subQuestNumber, saved.subQuestNumber);
    EXPECT_EQ(d.mainQuestCurrentValue, 2.5);
    EXPECT_EQ(d.subQuestCurrentValue, saved.subQuestCurrentValue);
    EXPECT_EQ(d.dateGetRewards, 1439);
    EXPECT_EQ(d.foodSupply, saved.foodSupply);
    EXPECT_EQ(d.reputation, saved.reputation);
    EXPECT_EQ(d.weather, saved.weather);
    EXPECT_EQ(d.cityEnabled, saved.cityEnabled);
    // The line break in the searched text makes sure that no further digits follow 37.4.
    EXPECT_NE(first.find("reputation[0] = 37.4\n"), std::string::npos) << first;

    // The name cannot have added a key or a section.
    CSimpleIniA ini;
    // The text is parsed apart from the game's own loader, so a bracket or line break in the name
    // that got through unescaped would show as an extra section or key.
    ini.LoadData(first.data(), first.size());
    CSimpleIniA::TNamesDepend sections;
    ini.GetAllSections(sections);
    EXPECT_EQ(sections.size(), 11u);
    EXPECT_EQ(ini.GetSectionSize("CharacterSetting"), 2);
    // One reputation for each of 9 cities, and 9 times 5 days of weather: 54 keys.
    EXPECT_EQ(ini.GetSectionSize("CitySetting"), 9 + 45);
    EXPECT_NE(first.find("weather[8, 4] = "), std::string::npos);

    // Saving again without changes writes the same file, but for the mark in the name.
    ASSERT_TRUE(saveDataManagerIni());
    // The first file holds the line break as a backslash and an n. Loading turned it into a
    // question mark, so the second file must differ in that one place.
    std::string expected = first;
    const std::string escapedBreak = "김\\n[x]";
    ASSERT_NE(expected.find(escapedBreak), std::string::npos) << first;
    expected.replace(expected.find(escapedBreak), escapedBreak.size(), "김?[x]");
    EXPECT_EQ(readSave(), expected);
}

TEST_F(StateTest, MissingSectionsAndKeysTakeTheirDefaults) {
    dataManager& d = data();
    // A value other than the default, so that the 0 expected after loading shows the missing key
    // was filled in and not skipped.
    d.currency = 50;
    game.storage->writeAtomic(kSaveFileName, "[InGameSetting]\nposition = 5\n[Date]\nmonth = 9\n");
    ASSERT_EQ(loadDataManagerIni(), 0);
    EXPECT_EQ(d.position, 5);
    EXPECT_EQ(d.month, 9);
    EXPECT_EQ(d.currency, 0);
    EXPECT_EQ(d.stringName, "Default Name");
    EXPECT_EQ(d.mainQuestNumber, 3);
    EXPECT_EQ(d.subQuestNumber, (std::array<int, 2>{-1, -1}));
    // No FoodEnabled section: no city licensed.
    EXPECT_EQ(d.cityEnabled, (std::array<int, 9>{}));
    // A missing vehicle level reads as 0 and is lifted to the lowest real level.
    EXPECT_EQ(d.upgradeState[0], 1);
}

TEST_F(StateTest, DamagedValuesLoadInsideTheGameRanges) {
    dataManager& d = data();
    game.storage->writeAtomic(kSaveFileName,
                              "[Date]\nyear = -4\nmonth = 13\nday = banana\n"
                              "[InGameSetting]\nposition = 99\ncurrency = 1e400\n"
                              "[UpgradeStates]\nupgradeState[0] = 9\nupgradeState[2] = -1\n"
                              "[Quest]\nsubQuestNumber[0] = -1\nsubQuestNumber[1] = 40\n"
                              "[CitySetting]\nreputation[3] = 250\nweather[2, 1] = 7\n"
                              "[CharacterSetting]\ngender = ROBOT\n"
                              "[RewardedAds]\ndateGetRewards = 5000\n");
    // Damaged values do not make the load fail. Numbers outside their range move to the nearest
    // end, as month 13 to 12 and year -4 to 0, while text that is no number or no known gender
    // gives the default.
    ASSERT_EQ(loadDataManagerIni(), 0);
    EXPECT_EQ(d.year, 0);
    EXPECT_EQ(d.month, 12);
    EXPECT_EQ(d.day, 1);
    EXPECT_EQ(d.position, 8);
    EXPECT_EQ(d.currency, 0);  // not a finite number: the default
    EXPECT_EQ(d.upgradeState[0], 4);
    EXPECT_EQ(d.upgradeState[2], 0);
    EXPECT_EQ(d.reputation[3], 100);
    EXPECT_EQ(d.weather[2][1], 3);
    EXPECT_EQ(d.gender, "MALE");
    EXPECT_EQ(d.dateGetRewards, 1439);
    // The second slot only ever holds a quest when the first does.
    EXPECT_EQ(d.subQuestNumber, (std::array<int, 2>{17, -1}));
    // year, month, day, position, currency, two upgrades, the sub quest's number and its slot,
    // reputation, weather, gender and the rewarded-video time.
    EXPECT_EQ(savedValuesRepaired(), 13);
    // Saving writes the repaired values, so the next load finds nothing to mend. The count is that
    // of the latest load and does not add up.
    ASSERT_TRUE(saveDataManagerIni());
    ASSERT_EQ(loadDataManagerIni(), 0);
    EXPECT_EQ(savedValuesRepaired(), 0);
}

TEST_F(StateTest, NumbersLoadInRangeAndAreWrittenWhole) {
    dataManager& d = data();
    struct Case {
        const char* line;  // as an older build or a person wrote it
        // Points into the live record. It stays good across the loads because they fill the same
        // object.
        const int* field;
        int loaded;
        const char* written;
    };
    // The cases pair exponents that fit, as 1e+05, with numbers past a field's limit: 5e12 stops
    // at 999999999, a food supply at 160, and 9e99 at the largest int.
    const Case cases[] = {
        {"[InGameSetting]\ncurrency = 1e+05\n", &d.currency, 100000, "currency = 100000\n"},
        {"[InGameSetting]\ncurrency = 5e12\n", &d.currency, 999999999, "currency = 999999999\n"},
        {"[FoodSupply]\nfoodSupply[2] = 2147483647\n", &d.foodSupply[2], 160,
         "foodSupply[2] = 160\n"},
        {"[StatisticsStats]\nskewerSelled = 1.5e+06\n", &d.skewerSelled, 1500000,
         "skewerSelled = 1500000\n"},
        {"[StatisticsStats]\nfoodPurchased = 9e99\n", &d.foodPurchased, 2147483647,
         "foodPurchased = 2147483647\n"},
    };
    for (const Case& c : cases) {
        game.storage->writeAtomic(kSaveFileName, c.line);
        ASSERT_EQ(loadDataManagerIni(), 0);
        EXPECT_EQ(*c.field, c.loaded) << c.line;
        ASSERT_TRUE(saveDataManagerIni());
        const std::string text = readSave();
        EXPECT_NE(text.find(c.written), std::string::npos) << c.line << text;
        // Whole numbers must be written out in full, so no exponent may appear anywhere in the
        // file.
        EXPECT_EQ(text.find("e+"), std::string::npos) << text;
    }
    // Fractions too are written with their digits in place, and read back the same.
    d.reputation[0] = 1.5e-07;
    d.mainQuestCurrentValue = 1e+05;
    ASSERT_TRUE(saveDataManagerIni());
    const std::string text = readSave();
    EXPECT_NE(text.find("reputation[0] = 0.00000015\n"), std::string::npos) << text;
    EXPECT_NE(text.find("mainQuestCurrentValue = 100000\n"), std::string::npos) << text;
    // Cleared in memory, so the tiny fraction has to come back from the text.
    d.reputation[0] = 0;
    ASSERT_EQ(loadDataManagerIni(), 0);
    EXPECT_EQ(d.reputation[0], 1.5e-07);
}

TEST_F(StateTest, AFailedSaveLeavesThePreviousFileWhole) {
    dataManager& d = data();
    d.currency = 111;
    ASSERT_TRUE(saveDataManagerIni());
    const std::string before = readSave();
    d.currency = 222;
    // The write is broken off after it has begun, so a save written straight over the old file
    // would leave that one damaged.
    game.storage->failNextWriteAfter(40);
    EXPECT_FALSE(saveDataManagerIni());
    EXPECT_EQ(readSave(), before);
    // Nothing of the failed write is left beside the two files.
    for (const auto& entry : std::filesystem::directory_iterator(game.folder)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == kSaveFileName || name == kSettingsFileName) << name;
    }
    // Memory still holds 222 here; loading brings back 111, the last save that worked.
    d.initializeDataManager();
    EXPECT_EQ(d.currency, 111);
}

TEST(DamagedSaveTest, ThePlayerIsToldWhenValuesWereRepaired) {
    for (const bool damaged : {false, true}) {
        HeadlessGame game;
        // Both files lack nearly every key and differ only in the month, so a message in the first
        // case would mean that missing keys count as damage. The file must be there before the
        // record is created, since that is when it is loaded.
        game.storage->writeAtomic(kSaveFileName,
                                  damaged ? "[Date]\nmonth = 40\n" : "[Date]\nmonth = 4\n");
        ensureDataManager();
        EXPECT_EQ(game.device().messages.size(), damaged ? 1u : 0u);
    }
}

// A write the disk refuses keeps the new setting for this run and tells the player once; after a
// write that works, the next failure is told again.
TEST(SettingsWriteTest, AFailedWriteIsTold) {
    HeadlessGame game;
    dataManager& d = ensureDataManager();
    const std::string before = game.storage->read(kSettingsFileName).value_or("");
    const std::string told =
        "Skewer Road: " + std::string(getSystemMessage(d.language, "SETTINGSFAILED"));
    d.volumeMusic = 5;
    struct Step {
        bool diskFull;
        std::size_t messages;
    };
    // The first failure is told and the second, straight after it, is not. The write that works
    // adds no message but ends the silence, so the last failure brings the count to 2.
    for (const Step& step : {Step{true, 1}, Step{true, 1}, Step{false, 1}, Step{true, 2}}) {
        // The failure is armed for the next write only, so each failing step sets it anew.
        if (step.diskFull) game.storage->failNextWriteAfter(0);
        EXPECT_EQ(saveSettingManagerIni(), !step.diskFull);
        // Stops the test before back() could be called on an empty list.
        ASSERT_EQ(game.device().messages.size(), step.messages);
        EXPECT_EQ(game.device().messages.back(), told);
    }
    EXPECT_EQ(d.volumeMusic, 5);
    // The third step did reach the disk, so the file no longer matches its first contents although
    // the last write failed.
    EXPECT_NE(before, game.storage->read(kSettingsFileName).value_or(""));
}

TEST(SettingsFirstRunTest, CreatesTheFileWithTheDeviceLanguage) {
    // Both ko and kr choose language 1; en and an empty code give 0.
    for (const auto& [code, language] :
         std::vector<std::pair<std::string, int>>{{"ko", 1}, {"kr", 1}, {"en", 0}, {"", 0}}) {
        HeadlessGame game(1, code);
        dataManager& d = ensureDataManager();
        EXPECT_EQ(d.language, language) << code;
        auto text = game.storage->read(kSettingsFileName);
        ASSERT_TRUE(text) << code;
        EXPECT_NE(text->find("volumeMusic = 2"), std::string::npos);
        EXPECT_NE(text->find("volumeSound = 4"), std::string::npos);
        EXPECT_NE(text->find("language = " + std::to_string(language)), std::string::npos);
    }
}

TEST(SettingsFirstRunTest, AnExistingFileKeepsItsLanguage) {
    // The device language ko would give 1, so the 0 expected below can only come from the file.
    HeadlessGame game(1, "ko");
    game.storage->writeAtomic(
        kSettingsFileName,
        "[Volume]\nvolumeMusic = 5\nvolumeSound = 1\n[Language]\nlanguage = 0\n");
    dataManager& d = ensureDataManager();
    EXPECT_EQ(d.language, 0);
    EXPECT_EQ(d.volumeMusic, 5);
    EXPECT_EQ(d.volumeSound, 1);
}

// A stand-in banner for the stack compaction.
class TestBanner : public globalAlarmParents {};

TEST_F(StateTest, OldestBannerLeavingMovesTheOthersUpInOneFrame) {
    dataManager& d = data();
    std::array<TestBanner*, 3> banners{};
    for (int i = 0; i < 3; ++i) {
        banners[i] = &game.rt->create<TestBanner>();
        // The banners stand 24 apart, at 56, 80 and 104. When the first leaves, the other two must
        // move up to 56 and 80.
        banners[i]->targetY = 56 + 24 * i;
        d.alarmList[i] = banners[i];
    }
    d.alarmCount = 3;
    banners[0]->destroy();
    game.run(1);
    EXPECT_EQ(d.alarmList[0].get(), banners[1]);
    EXPECT_EQ(d.alarmList[1].get(), banners[2]);
    // Slot 2 has to be emptied as well, or the last banner would be listed twice after moving up.
    for (int slot = 2; slot < 6; ++slot) EXPECT_FALSE(d.alarmList[slot].exists());
    EXPECT_EQ(banners[1]->targetY, 56);
    EXPECT_EQ(banners[2]->targetY, 80);
}

}  // namespace
