#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "business_day_scene.h"
#include "case_names.h"
#include "front_end/title/sys_intro.h"
#include "front_end/title/sys_load.h"
#include "main_screen_fixture.h"
#include "menus/gui_main_pop_up_destination.h"
#include "menus/gui_main_pop_up_exit.h"
#include "menus/gui_main_pop_up_id_card.h"
#include "menus/gui_main_pop_up_inventory.h"
#include "menus/gui_main_pop_up_journal.h"
#include "menus/gui_main_pop_up_setting.h"
#include "menus/gui_main_pop_up_store.h"
#include "menus/gui_main_pop_up_unlock.h"
#include "menus/gui_main_pop_up_upgrade_list.h"
#include "progress/banners/notification_requests.h"
#include "progress/quests/gui_main_pop_up_quest.h"
#include "progress/quests/gui_main_pop_up_reward.h"
#include "state/save_files.h"
#include "text/language.h"
#include "text/latin_in_korean.h"

// Every screen's texts read whole: inside the view, not covered by what is drawn after them,
// not running into one another, and in Korean mode in Korean. Each screen is run as a player
// would reach it, at the three view sizes and in both languages, and one frame is recorded.

namespace {

using platform::DrawnItem;
using platform::Rect;

// The record's screen modes with their view sizes: 160 x 284, 160 x 240 and 180 x 320.
struct ViewSize {
    int windowStatus;
    const char* name;
};
constexpr ViewSize kViewSizes[] = {{1, "160x240"}, {0, "160x284"}, {3, "180x320"}};

// Numbers as wide as a long game makes them.
constexpr int kRichPlayer = 123456;

struct Screen;
using ScreenSetUp = std::function<void(HeadlessGame&, dataManager&)>;

// A text that must stay inside a picture (a count in its window, a sum on its card), or inside
// a part of it given from the picture's top left corner. Without a text, every text that lies
// on the picture must stay on it: a line running off a panel only shows the map beneath, which
// covers nothing, so only this rule sees it.
struct Containment {
    std::string_view text;  // a part of the text; empty: all the texts on the picture
    std::string_view sprite;
    Rect part{};
    // A ruled list: the part is its first row, the next ones follow `rowStep` lower, and each
    // text must stay inside one row.
    int rows = 1;
    double rowStep = 0;
};

// Pictures laid over other things on purpose: the notification banners, which float over every
// screen, and the shine that sweeps over a new one.
constexpr std::string_view kOverlays[] = {"sprGlobalAlarmGlazier", "sprGlobalAlarmHighlight",
                                          "sprGlobalAlarmAchievement", "sprGlobalAlarmWarning"};

struct Screen {
    const char* name;
    ScreenSetUp setUp;
    std::vector<Containment> inside;
    // Panels that lie over the screen's other texts on purpose while they are open (names or
    // the start of names).
    std::vector<std::string_view> over = {};
};

void startMain(HeadlessGame& game) {
    game.rt->startRoom("roomMain");
    game.run(2);
    game.runUntilInputTaken();
}

void openMainPanel(HeadlessGame& game, guiMainPopUp* panel) {
    sysMain* system = game.rt->find<sysMain>();
    ASSERT_NE(system, nullptr);
    ASSERT_TRUE(system->openPanel(panel));
    game.run(2);
}

const std::vector<Screen>& screens() {
    static const std::vector<Screen> all = {
        {"TopBar",
         [](HeadlessGame& game, dataManager& data) {
             data.currency = kRichPlayer;
             startMain(game);
         },
         {}},
        {"TopBarAfterEnterKey",
         [](HeadlessGame& game, dataManager& data) {
             // The development key resizes the view under a running main screen; its bar keeps
             // below the banner strip, which the new height makes taller or shorter.
             data.devKeysEnabled = true;
             startMain(game);
             game.frame(HeadlessGame::key(platform::Key::Enter));
             game.frame(HeadlessGame::key(platform::Key::Enter));
             game.run(2);
         },
         {}},
        {"StatusBar",
         [](HeadlessGame& game, dataManager& data) {
             data.currency = kRichPlayer;
             data.foodSupply = {150, 150, 150, 150, 0, 0, 0, 0, 0};
             data.cityEnabled = {1, 1, 1, 1, 0, 0, 0, 0, 0};
             game.rt->startRoom(kRoomInGame);
             game.run(2);
         },
         {}},
        {"Title",
         [](HeadlessGame& game, dataManager&) {
             saveSettingManagerIni();
             game.rt->startRoom("roomIntro");
             game.run(1);
             game.runUntilInputTaken();
         },
         {}},
        {"NewGame",
         [](HeadlessGame& game, dataManager&) {
             saveSettingManagerIni();
             game.rt->startRoom("roomNewGame");
             game.run(1);
             game.runUntilInputTaken();
         },
         {}},
        {"LoadCard",
         [](HeadlessGame& game, dataManager& data) {
             data.currency = kRichPlayer;
             data.stringName = "Robin";
             saveDataManagerIni();
             saveSettingManagerIni();
             game.rt->startRoom("roomIntro");
             game.run(1);
             game.runUntilInputTaken();
             game.tap(80, 120);
             game.run(40);
         },
         // The info box of the card, from (53, 13) to (92, 64).
         {{"123456", "sprLoadLayout", {53, 13, 92, 64}}},
         // The phone slides up over the title's invitation to touch.
         {"sprLoad"}},
        {"Market",
         [](HeadlessGame& game, dataManager& data) {
             data.position = 1;
             data.cityEnabled[1] = 1;
             data.currency = kRichPlayer;
             data.upgradeState = {4, 4, 4, 4, 4};
             data.maxWeight = 2000;
             data.foodSupply = {1200, 0, 0, 0, 0, 0, 0, 0, 0};
             startMain(game);
             sysMain& system = *game.rt->find<sysMain>();
             system.childPopUpStore->cityNumber = 1;
             openMainPanel(game, system.childPopUpStore.get());
             system.childPopUpStore->resourceAmmount = 600;
             game.run(200);
         },
         {}},
        {"QuestPanel",
         [](HeadlessGame& game, dataManager& data) {
             data.subQuestNumber = {2, 11};
             startMain(game);
             sysMain& system = *game.rt->find<sysMain>();
             guiMainPopUpQuest& quest = *system.childPopUpQuest;
             quest.questType = 1;
             quest.questNumber = 2;
             openMainPanel(game, &quest);
             game.run(300);
         },
         {}},
        {"Reward",
         [](HeadlessGame& game, dataManager&) {
             startMain(game);
             game.rt->find<sysMain>()->childPopUpReward->showReward(200);
             game.run(2);
         },
         // The sunken field on the right of the panel.
         {{"+200", "sprMainPopUpReward", {43, 18, 77, 31}}}},
        {"Inventory",
         [](HeadlessGame& game, dataManager& data) {
             data.foodSupply = {150, 999, 100, 8, 0, 0, 0, 0, 0};
             startMain(game);
             openMainPanel(game, game.rt->find<sysMain>()->childPopUpInventory.get());
         },
         {},
         {"sprMainPopUpInventory"}},
        {"OrderCards",
         [](HeadlessGame& game, dataManager& data) {
             data.currency = kRichPlayer;
             game.rt->startRoom(kRoomInGame);
             game.run(30);
             auto& spawner = *game.rt->find<sysInGamePersonManager>();
             spawner.randomSpawnCount = 1'000'000;
             objInGamePerson& person = spawner.createPerson(0);
             person.isCustomer = 1;
             person.customerState = "WAITING";
             spawner.customer[0] = &person;
             ++spawner.curCustomerQueue;
             game.rt->find<guiInGameListManager>()->createOrderCard(person);
             // Half-way down its slide, the card is still partly under the status strip.
             game.run(3);
         },
         {}},
        {"QuestOffer",
         [](HeadlessGame& game, dataManager& data) {
             data.mainQuestNumber = 3;
             data.position = 2;
             data.cityEnabled[2] = 1;
             game.rt->startRoom(kRoomInGame);
             auto* popUp = game.rt->find<guiInGamePopUpQuest>();
             for (int n = 0; n < 4000 && popUp->enabled != 1; ++n) game.run(1);
             ASSERT_EQ(popUp->enabled, 1);
             game.run(300);
         },
         {}},
        {"Journal",
         [](HeadlessGame& game, dataManager& data) {
             data.achievementState = {1, 2, 3, 0, 1, 2, 3, 0, 1, 0};
             startMain(game);
             openMainPanel(game, game.rt->find<sysMain>()->childPopUpJournal.get());
         },
         // The four rows of the achievements page, below the trophy shelf and left of the
         // scroll track; an entry fills its row to the next one's top.
         {{"", "sprMainPopUpJournalTab", {2, 7.8, 70.5, 24}, 4, 16}}},
        {"JournalUpgrades",
         [](HeadlessGame& game, dataManager& data) {
             data.upgradeState = {3, 2, 1, 0, 0};
             startMain(game);
             auto& journal = *game.rt->find<sysMain>()->childPopUpJournal;
             openMainPanel(game, &journal);
             journal.tabEnabled = kJournalTabUpgrades;
             game.run(2);
         },
         {}},
        {"JournalReputation",
         [](HeadlessGame& game, dataManager& data) {
             data.reputation = {100, 50, 20, 0, 0, 0, 0, 0, 0};
             startMain(game);
             auto& journal = *game.rt->find<sysMain>()->childPopUpJournal;
             openMainPanel(game, &journal);
             journal.tabEnabled = kJournalTabReputation;
             game.run(2);
         },
         {}},
        {"Destination",
         [](HeadlessGame& game, dataManager& data) {
             data.position = 0;
             startMain(game);
             auto& destination = *game.rt->find<sysMain>()->childPopUpDestination;
             destination.cityNumber = 7;
             destination.arrivalTime = 3;
             openMainPanel(game, &destination);
         },
         {}},
        {"Unlock",
         [](HeadlessGame& game, dataManager&) {
             startMain(game);
             auto& unlock = *game.rt->find<sysMain>()->childPopUpUnlock;
             unlock.cityNumber = 2;
             openMainPanel(game, &unlock);
         },
         {}},
        {"UpgradeList",
         [](HeadlessGame& game, dataManager& data) {
             data.upgradeState = {4, 4, 3, 0, 0};
             startMain(game);
             auto& upgrade = *game.rt->find<sysMain>()->childPopUpUpgradeList;
             upgrade.guiState = 1;
             openMainPanel(game, &upgrade);
         },
         {}},
        {"ExitAndSave",
         [](HeadlessGame& game, dataManager&) {
             startMain(game);
             openMainPanel(game, game.rt->find<sysMain>()->childPopUpExit.get());
         },
         // The paper inside the panel's rim.
         {{"", "sprMainPopUpExit", {3, 0, 113, 62}}}},
        {"Settings",
         [](HeadlessGame& game, dataManager&) {
             startMain(game);
             openMainPanel(game, game.rt->find<sysMain>()->childPopUpSetting.get());
         },
         {}},
        {"IdCard",
         [](HeadlessGame& game, dataManager&) {
             startMain(game);
             openMainPanel(game, game.rt->find<sysMain>()->childPopUpIDCard.get());
         },
         {}},
        {"Phone",
         [](HeadlessGame& game, dataManager& data) {
             data.position = 6;
             game.rt->startRoom(kRoomInGame);
             game.run(30);
             game.rt->find<sysInGamePhoneManager>()->enabled = 1;
             game.run(60);
         },
         {}},
        {"PhoneExit",
         [](HeadlessGame& game, dataManager&) {
             game.rt->startRoom(kRoomInGame);
             game.run(30);
             auto& phone = *game.rt->find<sysInGamePhoneManager>();
             phone.enabled = 1;
             game.run(60);
             phone.menuState = kPhoneExit;
             game.run(2);
         },
         // The exit app's dialog card, inside its rim.
         {{"", "sprInGamePhoneApp", {5, 56, 115, 126}}}},
        {"StoryLesson",
         [](HeadlessGame& game, dataManager&) {
             game.rt->startRoom("roomTutorialStory");
             game.run(200);
         },
         {}},
        {"MainLesson",
         [](HeadlessGame& game, dataManager&) {
             game.rt->startRoom("roomTutorialMain");
             game.run(200);
         },
         {}},
        {"Banners",
         [](HeadlessGame& game, dataManager&) {
             startMain(game);
             createAchievementAlarm(6, 1);
             createWarningtAlarm(1);
             game.run(40);
         },
         {}},
    };
    return all;
}

struct LayoutCase {
    std::size_t screen;
    int language;
    ViewSize view;
};

std::vector<LayoutCase> allCases() {
    std::vector<LayoutCase> cases;
    for (std::size_t s = 0; s < screens().size(); ++s)
        for (const int language : {kLanguageEnglish, kLanguageKorean})
            for (const ViewSize& view : kViewSizes) cases.push_back({s, language, view});
    return cases;
}

bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

std::string describe(const DrawnItem& item) {
    auto n = [](double v) { return std::to_string(static_cast<int>(std::floor(v * 10)) / 10.0); };
    return "\"" + item.what + "\" [" + n(item.ink.left) + ", " + n(item.ink.top) + " .. " +
           n(item.ink.right) + ", " + n(item.ink.bottom) + "]";
}

bool hasLatinLetter(std::string text) {
    for (const std::string_view name : kLatinInKorean)
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at))
            text.erase(at, name.size());
    for (const char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return false;
}

class ScreenLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ScreenLayout, EveryTextIsWholeUncoveredAndInTheLanguage) {
    const LayoutCase& c = GetParam();
    const Screen& screen = screens()[c.screen];
    HeadlessGame game;
    dataManager& data = ensureDataManager();
    data.language = c.language;
    data.windowStatus = c.view.windowStatus;
    data.stringName = "Robin";
    screen.setUp(game, data);

    std::vector<DrawnItem> drawn;
    auto& g = game.host->graphics();
    g.recordDrawing(&drawn);
    game.host->captureNextFrame();
    game.frame({}, true);
    g.recordDrawing(nullptr);
    if (const char* folder = std::getenv("SKEWER_LAYOUT_SHOTS")) {
        g.screenshot(std::string(folder) + "/" + screen.name + "-" +
                     (isKorean(c.language) ? "ko" : "en") + "-" + c.view.name + ".png");
    }

    const double w = g.viewWidth(), h = g.viewHeight();
    const Rect view{0, 0, w, h};
    // The texts on the screen; a panel waiting wholly off it (the load phone below the title)
    // is not cut, only out of sight.
    std::vector<std::size_t> texts;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i].kind == DrawnItem::Kind::Text && drawn[i].target == platform::kNoSurface &&
            drawn[i].ink.bottom > drawn[i].ink.top && overlap(drawn[i].ink, view))
            texts.push_back(i);
    std::vector<std::size_t> surfaceTexts;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i].kind == DrawnItem::Kind::Text && drawn[i].target != platform::kNoSurface &&
            drawn[i].ink.bottom > drawn[i].ink.top)
            surfaceTexts.push_back(i);
    // Texts drawn into one off-screen picture (a scrolled list) must not run into each other.
    for (const std::size_t i : surfaceTexts) {
        for (const std::size_t j : surfaceTexts) {
            if (j > i && drawn[j].target == drawn[i].target && drawn[j].what != drawn[i].what) {
                EXPECT_FALSE(overlap(drawn[i].ink, drawn[j].ink))
                    << describe(drawn[i]) << " runs into " << describe(drawn[j]);
            }
        }
    }

    // A text that a later picture covers whole is hidden on purpose (counts under the dialogue
    // box); only what the player can see is checked against the other texts.
    auto hidden = [&](std::size_t i) {
        for (std::size_t j = i + 1; j < drawn.size(); ++j)
            if (drawn[j].kind != DrawnItem::Kind::Text && drawn[j].target == platform::kNoSurface &&
                !inside(view, drawn[j].bounds) && inside(drawn[i].ink, drawn[j].bounds))
                return true;
        return false;
    };
    for (const std::size_t i : texts) {
        const DrawnItem& text = drawn[i];
        EXPECT_TRUE(inside(text.ink, view)) << "cut by the screen's edge: " << describe(text);
        if (isKorean(c.language) && text.what.find("Robin") == std::string::npos) {
            EXPECT_FALSE(hasLatinLetter(text.what)) << "not Korean: " << describe(text);
        }
        // Whatever is drawn later over part of the glyphs cuts them. A fade over the whole
        // screen, or a panel that lies over the whole text, hides it on purpose.
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const DrawnItem& later = drawn[j];
            if (later.target != platform::kNoSurface || later.kind == DrawnItem::Kind::Text)
                continue;
            if (inside(view, later.bounds) || inside(text.ink, later.bounds)) continue;
            if (std::ranges::find(kOverlays, later.what) != std::end(kOverlays)) continue;
            if (std::ranges::any_of(screen.over,
                                    [&](std::string_view n) { return later.what.starts_with(n); }))
                continue;
            EXPECT_FALSE(overlap(text.ink, later.bounds))
                << describe(text) << " is under " << later.what << " frame " << later.frame;
        }
        for (const std::size_t j : texts) {
            const DrawnItem& other = drawn[j];
            if (j <= i || other.what == text.what || hidden(i) || hidden(j)) continue;
            EXPECT_FALSE(overlap(text.ink, other.ink))
                << describe(text) << " runs into " << describe(other);
        }
    }
    for (const Containment& rule : screen.inside) {
        const DrawnItem* box = nullptr;
        for (const DrawnItem& item : drawn)
            if (item.kind == DrawnItem::Kind::Sprite && item.what == rule.sprite) box = &item;
        ASSERT_NE(box, nullptr) << rule.sprite;
        Rect area = box->bounds;
        if (rule.part.width() > 0)
            area = Rect{box->bounds.left + rule.part.left, box->bounds.top + rule.part.top,
                        box->bounds.left + rule.part.right, box->bounds.top + rule.part.bottom};
        auto row = [&](int k) {
            const double dy = rule.rowStep * k;
            return Rect{area.left, area.top + dy, area.right, area.bottom + dy};
        };
        // A scrolled list is drawn into its own picture first: its texts are checked there.
        std::vector<std::size_t> candidates = texts;
        candidates.insert(candidates.end(), surfaceTexts.begin(), surfaceTexts.end());
        bool found = false;
        for (const std::size_t i : candidates) {
            if (drawn[i].target != box->target) continue;
            if (drawn[i].what.find(rule.text) == std::string::npos) continue;
            const Rect whole{area.left, area.top, area.right, row(rule.rows - 1).bottom};
            if (rule.text.empty() && !overlap(drawn[i].ink, whole)) continue;
            found = true;
            bool inOne = false;
            for (int k = 0; k < rule.rows; ++k) inOne = inOne || inside(drawn[i].ink, row(k));
            EXPECT_TRUE(inOne) << describe(drawn[i]) << " leaves " << rule.sprite;
        }
        EXPECT_TRUE(found) << rule.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout, ::testing::ValuesIn(allCases()),
                         [](const auto& info) {
                             const LayoutCase& c = info.param;
                             return caseName(std::string_view(screens()[c.screen].name)) + "_" +
                                    (isKorean(c.language) ? "Korean" : "English") + "_" +
                                    c.view.name;
                         });

}  // namespace
