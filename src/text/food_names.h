#pragma once

#include <string_view>

// Food kind 0 to 8; -1, the panels' "nothing chosen yet", gives "Default" in both languages.
// Other keys give an empty text.
std::string_view getResourceName(int food);        // English, also shown by the Korean market
std::string_view getResourceNameKorean(int food);  // inside Korean quest texts and dialogues
std::string_view getResourceName(int language, int food);
