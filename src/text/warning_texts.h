#pragma once

#include <string_view>

// Warning code 0 more money, 1 more food, 2 vehicle first; English only, with its "%" line
// split. -1 gives "DEFAULT"; other codes an empty text.
std::string_view getAlarmWarningString(int code);
