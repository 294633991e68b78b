#pragma once

#include <string>
#include <string_view>

// Weekday 1 (Sunday) to 7 and month 1 to 12. Keys outside the calendar give an empty text.
std::string_view getDayString(int weekday);           // "Sun,"
std::string_view getDayStringFullLarge(int weekday);  // "SUNDAY"
std::string_view getMonthString(int month);           // "Jan."
std::string_view getMonthStringFullLarge(int month);  // "JANUARY"
// The same in a display language; Korean weekdays read "일요일", months "3월".
std::string_view getDayString(int language, int weekday);
std::string_view getDayStringFullLarge(int language, int weekday);
std::string getMonthString(int language, int month);

// The one-line date of the top bars and the load panel: "Mar.Sun,Year 0", in Korean
// "0년 3월 일요일" (Korean puts the year first).
std::string getDateLine(int year, int month, int weekday);
std::string getDateLine(int language, int year, int month, int weekday);

// The phone's month line: "MARCH.0", in Korean "0년 3월".
std::string getPhoneMonthLine(int language, int year, int month);
