#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

using platform::FramePacer;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

const FramePacer::Clock::time_point kStart{std::chrono::seconds(100)};

TEST(FramePacer, SixtyPromptFramesEndExactlyOneSecondOn) {
    FramePacer pacer(kStart);
    FramePacer::Clock::time_point deadline = kStart;
    // Each frame finishes 3 ms after its start; the deadlines never drift from the base.
    for (int n = 1; n <= 60; ++n) deadline = pacer.next(deadline + milliseconds(3));
    EXPECT_EQ(deadline - kStart, std::chrono::seconds(1));
}

TEST(FramePacer, ALateFrameIsCaughtUpButOneLateByMoreThanAFrameMovesTheBase) {
    FramePacer pacer(kStart);
    // Ten milliseconds over its deadline: still within a frame, so the next one is kept and due.
    auto now = kStart + nanoseconds(16'666'666) + milliseconds(10);
    EXPECT_EQ(pacer.next(now), now);
    // The following deadline is the third frame's, from the same base.
    auto early = kStart + milliseconds(20);
    EXPECT_EQ(pacer.next(early), kStart + nanoseconds(2 * 1'000'000'000LL / 60));
    // A stall of half a second: no burst of catch-up frames, the count starts again from now.
    const auto stalled = kStart + milliseconds(550);
    EXPECT_EQ(pacer.next(stalled), stalled);
    EXPECT_EQ(pacer.next(stalled + milliseconds(1)), stalled + nanoseconds(16'666'666));
}

}  // namespace
