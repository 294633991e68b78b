#pragma once

#include <string_view>

// Confirmation lines by key ("SAVED", "SAVEFAILED", "Exit00", "Exit01", "Exit10", "Exit11",
// "Delete0", "Delete1"); a two-line question draws the key ending in 0 above the one ending in 1.
// An unknown key gives an empty text.
std::string_view getSystemMessage(std::string_view key);
std::string_view getSystemMessageKorean(std::string_view key);
std::string_view getSystemMessage(int language, std::string_view key);
