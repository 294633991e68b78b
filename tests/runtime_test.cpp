/*
 * Pins down the order in which the runtime calls its instances, and tests the random generator and
 * the input script parser on their own. Probe instances append each call to one shared log, and
 * the runtime tests step the fixture's game frame by frame and compare that log with an exact
 * list. Draw calls appear only for frames that are asked to draw.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform/input_script.h"

namespace {

using platform::FrameInput;
using platform::Instance;
using platform::Rect;

// Shared by all probes, so it shows the order between instances as well as within one. Tests clear
// it between frames to see only the calls of the next one.
std::vector<std::string> gLog;

// A probe that logs what the runtime calls on it.
class Probe : public Instance {
  public:
    explicit Probe(std::string name, int d = 0) : name_(std::move(name)) { depth = d; }
    void step() override {
        gLog.push_back(name_ + ".step");
        if (onStep) onStep(*this);
    }
    void draw() override { gLog.push_back(name_ + ".draw"); }
    void onAlarm(int i) override { gLog.push_back(name_ + ".alarm" + std::to_string(i)); }
    void onTouchPressed(double, double) override { gLog.push_back(name_ + ".pressed"); }
    void onTouchHeld(double, double) override { gLog.push_back(name_ + ".held"); }
    void onTouchReleased(double, double) override { gLog.push_back(name_ + ".released"); }
    // Comes on top of the plain event, and only when the point is strictly inside hitBox.
    void onPressedOver(double, double) override { gLog.push_back(name_ + ".pressedOver"); }
    void onReleasedOver(double, double) override { gLog.push_back(name_ + ".releasedOver"); }
    // The box follows the probe: at (10, 10) it spans 10 to 20 on both axes.
    std::optional<Rect> hitBox() const override { return Rect{x, y, x + 10, y + 10}; }
    std::function<void(Probe&)> onStep;

  private:
    std::string name_;
};

class RuntimeTest : public ::testing::Test {
  protected:
    // The game is new for each test, but the log is global and would carry over.
    void SetUp() override { gLog.clear(); }
    HeadlessGame game;
};

TEST_F(RuntimeTest, UpdatesInCreationOrderAndDrawsBackToFront) {
    // Steps follow creation, a, b, c. Drawing goes from the largest depth down, so 10, 5, -3 gives
    // b, a, c, with c on top.
    game.rt->create<Probe>("a", 5);
    game.rt->create<Probe>("b", 10);
    game.rt->create<Probe>("c", -3);
    game.frame({}, true);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.step", "b.step", "c.step", "b.draw", "a.draw",
                                              "c.draw"}));
}

TEST_F(RuntimeTest, CreationAndDestructionDuringAFrameAreSafe) {
    auto& a = game.rt->create<Probe>("a");
    auto& victim = game.rt->create<Probe>("victim");
    // The handle can still be asked after the destruction, when the plain reference must no longer
    // be used.
    platform::Handle<Probe> handle(victim);
    // The probe a was created first, so its hook runs before the victim's turn and the victim
    // never steps.
    a.onStep = [&](Probe& self) {
        victim.destroy();
        game.rt->create<Probe>("child");
        // Clearing the hook keeps the second frame from destroying the victim again and creating
        // another child.
        self.onStep = nullptr;
    };
    game.frame();
    // The destroyed one is gone at once; the new one first runs on the next frame.
    EXPECT_EQ(gLog, std::vector<std::string>{"a.step"});
    EXPECT_FALSE(handle.exists());
    gLog.clear();
    game.frame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.step", "child.step"}));
}

TEST_F(RuntimeTest, RoomChangeTakesEffectAtFrameEndAndKeepsPersistentInstances) {
    game.rt->registerRoom("first", [](platform::Runtime& rt) { rt.create<Probe>("room1"); });
    game.rt->registerRoom("second", [](platform::Runtime& rt) { rt.create<Probe>("room2"); });
    game.rt->startRoom("first");
    auto& keeper = game.rt->create<Probe>("keeper");
    keeper.persistent = true;
    platform::Handle<Probe> kept(keeper);
    // The change is only requested here, in the middle of the step phase, while keeper has yet to
    // step.
    game.rt->find<Probe>()->onStep = [&](Probe&) { game.rt->gotoRoom("second"); };
    game.frame({}, true);
    // The whole frame, drawing included, still belongs to the first room.
    EXPECT_EQ(gLog,
              (std::vector<std::string>{"room1.step", "keeper.step", "room1.draw", "keeper.draw"}));
    EXPECT_EQ(game.rt->roomName(), "second");
    gLog.clear();
    game.frame();
    EXPECT_TRUE(kept.exists());
    // The surviving keeper is older than room2, so it now steps first.
    EXPECT_EQ(gLog, (std::vector<std::string>{"keeper.step", "room2.step"}));
}

TEST_F(RuntimeTest, FrozenInstancesStillExistButDoNothingUntilWoken) {
    auto& p = game.rt->create<Probe>("p");
    // The alarm counts only frames spent awake. Two frozen frames leave it at 2; the first frame
    // after waking brings it to 1 and the second to 0, where it fires ahead of that frame's input
    // and step.
    p.alarm[1] = 2;
    p.freeze();
    // The press lands during the freeze and is never released. The probe therefore misses
    // "pressed" for good, but gets "held" once it wakes.
    game.frame(HeadlessGame::press(1, 1), true);
    game.frame();
    EXPECT_TRUE(gLog.empty());
    EXPECT_EQ(game.rt->find<Probe>(), &p);
    p.wake();
    game.frame();
    game.frame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"p.held", "p.step", "p.alarm1", "p.held", "p.step"}));
}

TEST_F(RuntimeTest, PointerStreamPressHoldReleaseAndStrictHitTest) {
    auto& p = game.rt->create<Probe>("p");
    p.x = 10;
    p.y = 10;
    // On the box's edge: no "over" event, since the rectangle test is strict.
    game.frame(HeadlessGame::press(10, 15));
    // Input events come before the step of the same frame, so a step already sees their effect.
    EXPECT_EQ(gLog, (std::vector<std::string>{"p.pressed", "p.held", "p.step"}));
    gLog.clear();
    FrameInput moveAndRelease;
    moveAndRelease.touches = {{platform::TouchPhase::Move, 15, 15},
                              {platform::TouchPhase::Up, 15, 15}};
    game.frame(moveAndRelease);
    // The release is at (15, 15), inside the box, so the "over" event follows the plain one. The
    // move has no event of its own, and "held" is still sent in the frame of the release.
    EXPECT_EQ(gLog, (std::vector<std::string>{"p.held", "p.released", "p.releasedOver", "p.step"}));
    EXPECT_FALSE(game.rt->touchHeld());
    gLog.clear();
    // A release without a press is ignored.
    game.frame(HeadlessGame::release(15, 15));
    EXPECT_EQ(gLog, std::vector<std::string>{"p.step"});
}

TEST_F(RuntimeTest, APressAndReleaseInOneFrameStillCountAsHeld) {
    game.rt->create<Probe>("p");
    FrameInput both;
    both.touches = {{platform::TouchPhase::Down, 50, 50}, {platform::TouchPhase::Up, 50, 50}};
    game.frame(both);
    // Code that reacts to "held" must not miss a quick tap, even though the finger is up again by
    // the end of the frame. The tap is outside the box, so no "over" events join in.
    EXPECT_EQ(gLog, (std::vector<std::string>{"p.pressed", "p.held", "p.released", "p.step"}));
}

TEST(RandomTest, SameSeedSameSequenceAndRangesInclusive) {
    platform::Random a(42), b(42), c(43);
    std::vector<int> da, db, dc;
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        da.push_back(a.range(0, 100));
        db.push_back(b.range(0, 100));
        dc.push_back(c.range(0, 100));
        seen.insert(da.back());
    }
    EXPECT_EQ(da, db);
    EXPECT_NE(da, dc);
    // With 500 draws from 101 values, a given end is missed less than once in a hundred seeds, and
    // the fixed seed makes the result the same on every run.
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 100);
    // Unlike range, real leaves out its upper bound.
    for (int i = 0; i < 1000; ++i) {
        const double r = a.real(100);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 100);
    }
}

TEST(InputScriptTest, ParsesEventsAndRejectsBadLines) {
    platform::InputScript script;
    std::string error;
    ASSERT_TRUE(
        script.parse("# comment\n0 down 10 20\n1 move 11 21\n2 up 12 22 # done\n"
                     "3 key back\n3 key 7\n4 text 김치 and more\n5 compose 갑\n6 compose\n"
                     "7 key backspace\n",
                     &error))
        << error;
    FrameInput in;
    // Only the events of the asked frame are added, and the trailing comment on that line is
    // dropped.
    script.apply(2, in);
    ASSERT_EQ(in.touches.size(), 1u);
    EXPECT_EQ(in.touches[0].phase, platform::TouchPhase::Up);
    EXPECT_DOUBLE_EQ(in.touches[0].x, 12);
    FrameInput keys;
    script.apply(3, keys);
    // Two lines for the same frame keep the order they have in the script.
    EXPECT_EQ(keys.keys, (std::vector<platform::Key>{platform::Key::Back, platform::Key::Digit7}));
    FrameInput text;
    script.apply(4, text);
    // Text runs to the end of the line, so inner spaces stay part of one string.
    EXPECT_EQ(text.texts, std::vector<std::string>{"김치 and more"});
    // An unset composition means that nothing was said about it on this frame. An empty one, as on
    // frame 6, is a value of its own.
    EXPECT_FALSE(text.composition);
    FrameInput composing, ended, erased;
    script.apply(5, composing);
    script.apply(6, ended);
    script.apply(7, erased);
    EXPECT_EQ(composing.composition, std::optional<std::string>("갑"));
    EXPECT_EQ(ended.composition, std::optional<std::string>(""));
    EXPECT_EQ(erased.keys, std::vector<platform::Key>{platform::Key::Backspace});

    // The cases cover a frame that is not plain digits, an unknown verb or key, and too few or too
    // many numbers. Signs are refused even where the value would be harmless, as in "-0" and "+3".
    for (const char* bad : {"x down 1 2", "1 jump", "1 down 5", "1 key f13", "2 up 1 2 3",
                            "-1 down 1 2", "-0 key back", "+3 key back"}) {
        platform::InputScript s;
        EXPECT_FALSE(s.parse(bad, &error)) << bad;
        EXPECT_NE(error.find("line 1"), std::string::npos);
        // The error string is reused between cases, so finding this case's own text shows that the
        // message was written anew.
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
}

// A huge bad line is quoted only in part, so the message stays one readable line.
TEST(InputScriptTest, AMessageQuotesAtMostEightyCharactersOfTheLine) {
    const std::string hugeVerb(5000, 'j');
    const std::string hugeKey = std::string(3000, 'k') + "김";
    // The excess sits in a different place each time: in the verb, in the key name and after a
    // complete event.
    for (const std::string& bad : {"1 " + hugeVerb, "1 key " + hugeKey, "1 up 1 2 " + hugeVerb}) {
        platform::InputScript s;
        std::string error;
        EXPECT_FALSE(s.parse(bad, &error));
        // These two checks fix the cut at exactly 80, counted from the start of the line. For the
        // first case that is "1 " and 78 letters.
        EXPECT_NE(error.find(bad.substr(0, 80)), std::string::npos);
        EXPECT_EQ(error.find(bad.substr(0, 81)), std::string::npos);
        EXPECT_LT(error.size(), 160u) << error.size();
    }
}

}  // namespace
