#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Row of a table indexed from `first`, or nullptr for a key outside it.
template <typename Row, std::size_t N>
constexpr const Row* tableRow(const std::array<Row, N>& table, int key, int first = 0) {
    const int index = key - first;
    if (index < 0 || static_cast<std::size_t>(index) >= N) return nullptr;
    return &table[static_cast<std::size_t>(index)];
}
