#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "front_end/room_names.h"
#include "headless_fixture.h"
#include "progress/banners/global_alarm_achievement.h"
#include "progress/banners/global_alarm_warning.h"
#include "progress/banners/notification_requests.h"
#include "state/data_manager.h"

namespace {

// A room with nothing in it but the record, named like one of the game's rooms, so that only
// the banners move.
class BannerStack {
  public:
    explicit BannerStack(const std::string& room = kRoomMain) : data(ensureDataManager()) {
        enter(room);
    }
    void enter(const std::string& room) {
        game.rt->registerRoom(room, [](platform::Runtime&) {});
        game.rt->startRoom(room);
    }
    globalAlarmParents* slot(int i) const { return data.alarmList[i].get(); }
    std::vector<double> rows() const {
        std::vector<double> out;
        for (const auto& s : data.alarmList)
            if (s) out.push_back(s->targetY);
        return out;
    }
    std::size_t liveBanners() const { return game.rt->all<globalAlarmParents>().size(); }

    HeadlessGame game;
    dataManager& data;
};

struct RowCase {
    const char* room;
    double firstRow;
};

class BannerRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(BannerRowTest, FiveRowsTwentyFourApartAndNoSixthBanner) {
    BannerStack s(GetParam().room);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(createAchievementAlarm(2, 1), 1);
    EXPECT_EQ(createAchievementAlarm(5, 2), 0);
    EXPECT_EQ(createWarningtAlarm(0), 0);
    EXPECT_EQ(s.data.alarmCount, 5);
    EXPECT_EQ(s.liveBanners(), 5u);
    const double r = GetParam().firstRow;
    EXPECT_EQ(s.rows(), (std::vector<double>{r, r + 24, r + 48, r + 72, r + 96}));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(s.slot(i)->x, s.game.rt->roomWidth() / 2);
        EXPECT_EQ(s.slot(i)->y, s.slot(i)->targetY);
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, BannerRowTest,
                         ::testing::Values(RowCase{kRoomMain, 56}, RowCase{kRoomInGame, 28}),
                         [](const auto& info) { return std::string(info.param.room); });

TEST(BannerWarningTest, AWarningIsNotRaisedTwiceWhileItIsShown) {
    BannerStack s;
    // Three failed upgrades for lack of money, then one refused by the vehicle level.
    EXPECT_EQ(createWarningtAlarm(0), 1);
    s.game.run(10);
    EXPECT_EQ(createWarningtAlarm(0), 0);
    EXPECT_EQ(createWarningtAlarm(0), 0);
    EXPECT_EQ(createWarningtAlarm(2), 1);
    EXPECT_EQ(s.data.alarmCount, 2);
    EXPECT_EQ(s.rows(), (std::vector<double>{56, 80}));
    // Once the first has gone, the same warning may come again.
    s.game.run(71);
    EXPECT_EQ(s.data.alarmCount, 1);
    EXPECT_EQ(createWarningtAlarm(0), 1);
    // Achievement banners are never refused as repeats.
    EXPECT_EQ(createAchievementAlarm(2, 1), 1);
    EXPECT_EQ(createAchievementAlarm(2, 1), 1);
    EXPECT_EQ(s.data.alarmCount, 4);
}

TEST(BannerLifeTest, AnAchievementBannerFadesInShinesTurnsOverAndLeaves) {
    struct Case {
        int achievement, level, revealed;
    };
    for (const Case c : {Case{2, 1, 2}, Case{2, 3, 4}, Case{9, 0, 3}}) {
        BannerStack s;
        createAchievementAlarm(c.achievement, c.level);
        auto* banner = dynamic_cast<globalAlarmAchievement*>(s.slot(0));
        ASSERT_NE(banner, nullptr);
        s.game.run(20);
        EXPECT_EQ(banner->baseAlpha, 20);
        EXPECT_EQ(banner->glazierAlpha, -10);
        s.game.run(20);
        EXPECT_EQ(banner->glazierAlpha, 10);
        EXPECT_EQ(banner->achievementLevel, c.level);
        s.game.run(1);
        EXPECT_EQ(banner->achievementState, 1);
        EXPECT_EQ(banner->achievementLevel, c.revealed);
        s.game.run(60);
        EXPECT_EQ(banner->baseAlpha, -20);
        EXPECT_EQ(s.data.alarmCount, 1);
        s.game.run(1);  // the 102nd frame
        EXPECT_EQ(s.liveBanners(), 0u);
        EXPECT_EQ(s.data.alarmCount, 0);
    }
}

TEST(BannerLifeTest, AWarningHoldsSixtyFramesFadesTwentyAndLeavesAtTheEightyFirst) {
    BannerStack s;
    createWarningtAlarm(1);
    auto* banner = dynamic_cast<globalAlarmWarning*>(s.slot(0));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->baseAlpha, -60);
    s.game.run(80);
    EXPECT_EQ(banner->baseAlpha, 20);
    EXPECT_EQ(s.liveBanners(), 1u);
    s.game.run(1);
    EXPECT_EQ(s.liveBanners(), 0u);
    EXPECT_EQ(s.data.alarmCount, 0);
}

// When the top banner leaves, the record moves the others up one slot in its next update and
// they slide into their rows: warnings at 4 units a frame, achievement banners at 2.
TEST(BannerStackTest, TheOthersMoveUpARowWhenTheTopBannerLeaves) {
    struct Case {
        bool achievementBelow;
        int framesToRow;
    };
    for (const Case c : {Case{false, 6}, Case{true, 12}}) {
        BannerStack s;
        createWarningtAlarm(0);
        s.game.run(30);
        c.achievementBelow ? createAchievementAlarm(2, 1) : createWarningtAlarm(1);
        createWarningtAlarm(2);
        globalAlarmParents* second = s.slot(1);
        globalAlarmParents* third = s.slot(2);
        s.game.run(51);  // the top warning has just left
        EXPECT_FALSE(s.data.alarmList[0].exists());
        EXPECT_EQ(s.data.alarmCount, 2);
        s.game.run(1);
        EXPECT_EQ(s.slot(0), second);
        EXPECT_EQ(s.slot(1), third);
        for (int i = 2; i < kAlarmSlots; ++i) EXPECT_FALSE(s.data.alarmList[i].exists());
        EXPECT_EQ(s.rows(), (std::vector<double>{56, 80}));
        s.game.run(c.framesToRow - 2);
        EXPECT_GT(second->y, 56);
        s.game.run(1);
        EXPECT_EQ(second->y, 56);
        EXPECT_EQ(third->y, 80);
    }
}

// A warning raised just after an achievement banner ends before it; the rows stay apart.
TEST(BannerStackTest, AYoungerWarningThatEndsFirstKeepsTheRowsApart) {
    BannerStack s;
    createAchievementAlarm(2, 1);
    globalAlarmParents* older = s.slot(0);
    s.game.run(1);
    createWarningtAlarm(0);
    createWarningtAlarm(1);
    const platform::Handle<globalAlarmParents> youngest(s.slot(2));
    s.game.run(81);
    EXPECT_EQ(s.data.alarmCount, 1);
    EXPECT_EQ(s.slot(0), older);
    EXPECT_EQ(s.rows(), std::vector<double>{56});
    EXPECT_FALSE(youngest.exists());
    createWarningtAlarm(2);
    EXPECT_EQ(s.rows(), (std::vector<double>{56, 80}));
    EXPECT_EQ(s.data.alarmCount, 2);
}

// A banner raised after the top one has left but before the record has closed the gap takes
// the next free row, not the row of the youngest banner.
TEST(BannerStackTest, ABannerRaisedBeforeTheGapClosesGetsItsOwnRow) {
    BannerStack s;
    createWarningtAlarm(0);
    s.game.run(1);
    createWarningtAlarm(1);
    globalAlarmParents* second = s.slot(1);
    s.game.run(80);
    ASSERT_FALSE(s.data.alarmList[0].exists());
    createWarningtAlarm(2);
    EXPECT_EQ(s.slot(0), second);
    EXPECT_EQ(s.rows(), (std::vector<double>{56, 80}));
    EXPECT_EQ(s.data.alarmCount, 2);
}

// Banners outlive a room change: they keep running, move to the same row of the new room and
// leave the count right when they end.
TEST(BannerStackTest, BannersFollowARoomChangeToTheirRowsThere) {
    BannerStack s(kRoomMain);
    createWarningtAlarm(0);
    createAchievementAlarm(2, 1);
    s.game.run(10);
    s.enter(kRoomInGame);
    s.game.run(1);
    EXPECT_EQ(s.rows(), (std::vector<double>{28, 52}));
    EXPECT_EQ(s.slot(0)->y, 28);
    EXPECT_EQ(createWarningtAlarm(1), 1);
    EXPECT_EQ(s.rows(), (std::vector<double>{28, 52, 76}));
    s.enter(kRoomMain);
    s.game.run(200);
    EXPECT_EQ(s.data.alarmCount, 0);
    EXPECT_EQ(s.liveBanners(), 0u);
}

}  // namespace
