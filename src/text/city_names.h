#pragma once

#include <string_view>

// City 0 to 8; English in both languages (Korean texts name cities this way too). -1 gives
// "Default" / "DEFAULT"; other keys an empty text.
std::string_view getDestinationName(int city);       // "St.Chauvalis"
std::string_view getDestinationNameLarge(int city);  // "ST.CHAUVALIS", for the phone
