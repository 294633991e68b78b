#pragma once

#include <string_view>

// City 0 to 8. Korean shows the names transliterated, in the same form on every screen. -1
// gives "Default" / "DEFAULT"; other keys an empty text.
std::string_view getDestinationName(int city);       // "St.Chauvalis"
std::string_view getDestinationNameLarge(int city);  // "ST.CHAUVALIS", for the phone
std::string_view getDestinationName(int language, int city);
std::string_view getDestinationNameLarge(int language, int city);
