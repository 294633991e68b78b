#pragma once

#include <string>

// The phone's clock: hours and minutes with two digits each, "08:10".
std::string phoneClockText(int hour, int minute);
