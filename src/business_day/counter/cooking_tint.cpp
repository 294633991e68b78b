/*
 * Turns a cooking gauge into a tint colour and an opacity by linear interpolation between the rows
 * of one table. Both public functions find their place in the table through the same helper, so
 * colour and opacity change stage at the same gauge values.
 */
#include "business_day/counter/cooking_tint.h"

#include <cmath>
#include <cstdint>
#include <iterator>

namespace {

constexpr double kStrongest = 128.0 / 255.0;

// Each row runs from its gauge to the next row's; a boundary value belongs to the later row.
struct TintStage {
    double fromGauge;
    platform::Color fromColor;
    double fromAlpha;
};
constexpr platform::Color kRaw{255, 153, 153};
constexpr platform::Color kBrown{153, 83, 30};
constexpr platform::Color kBurnt{0, 0, 0};
// Rows must ascend by gauge, since the search stops at the first boundary not yet reached. The
// opacity of 0 at gauge 5 hides the point where pink starts turning brown.
constexpr TintStage kStages[] = {
    {0, kRaw, kStrongest},
    {5, kRaw, 0},
    {12, kBrown, kStrongest},
    {16, kBurnt, kStrongest},
};
constexpr int kStageCount = static_cast<int>(std::size(kStages));

struct Position {
    int stage;
    double t;  // 0 to 1 through the stage
};

// Gauge 8.5 lies in stage 1, from 5 to 12, with t = 3.5 / 7 = 0.5. From 16 up the last row holds
// with t = 0, and a gauge below 0 is treated as 0.
Position position(double gauge) {
    int stage = 0;
    while (stage + 1 < kStageCount && gauge >= kStages[stage + 1].fromGauge) ++stage;
    if (stage + 1 == kStageCount) return {stage, 0};
    const double from = kStages[stage].fromGauge, to = kStages[stage + 1].fromGauge;
    const double t = (gauge - from) / (to - from);
    return {stage, t < 0 ? 0 : t};
}

// The difference is taken as int, so a falling channel works too: 255 to 153 at t = 0.5 gives 204.
std::uint8_t mix(std::uint8_t a, std::uint8_t b, double t) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

}  // namespace

platform::Color getColorFoodMultiply(double gauge) {
    const Position p = position(gauge);
    const platform::Color a = kStages[p.stage].fromColor;
    if (p.stage + 1 == kStageCount) return a;
    const platform::Color b = kStages[p.stage + 1].fromColor;
    return {mix(a.r, b.r, p.t), mix(a.g, b.g, p.t), mix(a.b, b.b, p.t)};
}

double getAlphaFoodMultiply(double gauge) {
    const Position p = position(gauge);
    const double a = kStages[p.stage].fromAlpha;
    if (p.stage + 1 == kStageCount) return a;
    return a + (kStages[p.stage + 1].fromAlpha - a) * p.t;
}
