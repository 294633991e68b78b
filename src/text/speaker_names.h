#pragma once

#include <string>
#include <string_view>

// Speaker numbers of the dialogue box.
inline constexpr int kSpeakerMentor = 10;
inline constexpr int kSpeakerPlayer = 11;

// Name tag of a speaker: 0 to 8 the market keeper of that city, 10 the mentor, 11 the player
// (the typed name, passed in), -1 a placeholder. Korean transliterates the names and
// translates the trades; 9 and any other number give an empty text.
std::string getNameStringNPC(int character, std::string_view playerName);
std::string getNameStringNPC(int language, int character, std::string_view playerName);
