#pragma once

#include <string_view>

// Warning code 0 more money, 1 more food, 2 vehicle first, with its "%" line split. -1 gives a
// placeholder; other codes an empty text.
std::string_view getAlarmWarningString(int code);
std::string_view getAlarmWarningString(int language, int code);
