#pragma once

#include <string>
#include <string_view>

// The market keeper's greeting in the store of a city (0 to 8), naming the player. The Korean
// greeting puts the honorific after the name and breaks the line after the greeting. Other
// cities give an empty text.
std::string getDialogueStore(int city, std::string_view playerName);
std::string getDialogueStoreKorean(int city, std::string_view playerName);
std::string getDialogueStore(int language, int city, std::string_view playerName);
