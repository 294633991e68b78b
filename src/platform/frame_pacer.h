#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

// The desktop loop's deadlines: 60 a second, stepped from a base so they never drift (sixty of
// them make exactly one second, in whole nanoseconds). A frame late by more than a whole frame
// moves the base to now instead of piling up catch-up work, so the game slows rather than
// spirals. The clock is passed in, so the arithmetic is tested without waiting.
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::int64_t kFramesPerSecond = 60;

    explicit FramePacer(Clock::time_point start) : base_(start) {}

    // After a frame finished at `now`: the moment to sleep until before the next one (`now`
    // itself when it is already due).
    Clock::time_point next(Clock::time_point now) {
        Clock::time_point deadline = deadlineAt(++frames_);
        if (now > deadline + (deadlineAt(1) - base_)) {
            base_ = now;
            frames_ = 0;
            return now;
        }
        return now < deadline ? deadline : now;
    }

  private:
    Clock::time_point deadlineAt(std::int64_t n) const {
        return base_ + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::nanoseconds(n * 1'000'000'000 / kFramesPerSecond));
    }

    Clock::time_point base_;
    std::int64_t frames_ = 0;
};

}  // namespace platform
