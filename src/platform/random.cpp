#include "platform/random.h"

namespace platform {

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    const std::uint64_t span = static_cast<std::uint64_t>(hi - lo) + 1;
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw;
    do draw = engine_();
    while (draw >= limit);
    return lo + static_cast<int>(draw % span);
}

double Random::real(double limit) {
    // 53 random bits give a uniform double in [0, 1).
    const double unit = static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
    return unit * limit;
}

}  // namespace platform
