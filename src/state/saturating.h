#pragma once

#include <algorithm>
#include <limits>

// The money and the counters never wrap round: an addition is taken in a wide type and stops at
// the field's ceiling (and at 0 below), so a long game or a hand-edited save cannot turn a
// fortune into a debt.

// The most money the truck can hold: nine digits.
inline constexpr int kMaxCurrency = 999'999'999;
// The most units of one food the truck can hold: the weight limit at the top storage level.
inline constexpr int kMaxFoodStock = 160;
// Lifetime counters stop at the largest whole number the record holds.
inline constexpr int kMaxCount = std::numeric_limits<int>::max();

inline void addSaturating(int& field, long long amount, int ceiling = kMaxCount) {
    const long long sum = static_cast<long long>(field) + amount;
    field = static_cast<int>(std::clamp<long long>(sum, 0, ceiling));
}

inline void addCurrency(int& currency, long long amount) {
    addSaturating(currency, amount, kMaxCurrency);
}
