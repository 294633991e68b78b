#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The game's one source of randomness. Seeded once per run, so that a run with the same seed and
// input repeats exactly; the mapping to ranges is our own, so results do not depend on the
// standard library's distributions.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    void seed(std::uint64_t value) { engine_.seed(value); }

    // A whole number from lo to hi, both included.
    int range(int lo, int hi);
    // A whole number from 0 to n, both included.
    int upTo(int n) { return range(0, n); }
    // A real number from 0 up to, but not including, limit.
    double real(double limit);

  private:
    std::mt19937_64 engine_;
};

}  // namespace platform
