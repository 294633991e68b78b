#pragma once

#include <string>
#include <string_view>

// The widest name the new-game keyboard lets the player type, in the general font; every box
// that shows the name is made for it.
inline constexpr double kPlayerNameWidth = 64;
// The name a record holds before one is typed.
inline constexpr const char* kDefaultPlayerName = "Default Name";
// What stands in for a character of a name that cannot be drawn.
inline constexpr char kNameReplacementMark = '?';

// A name as the screens can show it: on one line (line breaks and other control characters,
// broken UTF-8 and characters the font lacks become marks) and, cut between code points, no
// wider than the keyboard allows. A name typed on the keyboard comes back unchanged.
std::string getShowableName(std::string_view name);
