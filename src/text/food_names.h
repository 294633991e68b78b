#pragma once

#include <string_view>

// Food kind 0 to 8; -1, the panels' "nothing chosen yet", gives a neutral word. Other keys give
// an empty text.
std::string_view getResourceName(int food);        // English
std::string_view getResourceNameKorean(int food);  // Korean: the market, quests and dialogues
std::string_view getResourceName(int language, int food);
