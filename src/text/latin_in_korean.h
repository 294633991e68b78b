#pragma once

#include <array>
#include <string_view>

// What a Korean player still reads in Latin letters, on purpose: the developer's page handle
// (typed as-is to find the page), the language button that names English in its own letters,
// and the game's logo. Every other text of Korean mode is Korean.
inline constexpr std::array<std::string_view, 3> kLatinInKorean = {
    "@Tarrowmere",
    "EN",
    "SKEWER ROAD",
};
