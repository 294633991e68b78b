/*
 * Zero-pads hour and minute to two digits, so 8 and 5 give "08:05".
 */
#include "business_day/phone/phone_clock.h"

#include <cstdio>

std::string phoneClockText(int hour, int minute) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    return text;
}
