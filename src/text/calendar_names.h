#pragma once

#include <string>
#include <string_view>

// Weekday 1 (Sunday) to 7 and month 1 to 12; English in both languages. Keys outside the
// calendar give an empty text.
std::string_view getDayString(int weekday);           // "Sun,"
std::string_view getDayStringFullLarge(int weekday);  // "SUNDAY"
std::string_view getMonthString(int month);           // "Jan."
std::string_view getMonthStringFullLarge(int month);  // "JANUARY"

// The one-line date of the top bars and the load panel: "Mar.Sun,Year 0".
std::string getDateLine(int year, int month, int weekday);
