/*
 * Gives the phone's apps their shared pieces: a city index held within range, the city's name with
 * its gauge, and two ways of placing tiny text.
 */
#include <algorithm>

#include "business_day/phone/phone_apps.h"
#include "menus/reputation_gauge.h"
#include "platform/graphics.h"
#include "state/data_manager.h"
#include "text/city_names.h"

int phoneCity(const dataManager& data) {
    // A position outside the cities goes to the nearest end, -1 to 0 for example, because callers
    // index per-city data with the result.
    return std::clamp(data.position, 0, kCityCount - 1);
}

void drawPhoneCityNameAndGauge(const PhoneScreenView& v, double x, double y) {
    const int city = phoneCity(v.data);
    v.g.drawText(platform::Font::General, x, y,
                 std::string(getDestinationName(v.data.language, city)),
                 {.color = platform::kBlack});
    drawReputationGauge(1, v.data.reputation[city], x, y + 13);
}

void drawPhoneFigure(const PhoneScreenView& v, double x, double y, const std::string& text,
                     platform::Color color) {
    v.g.drawText(
        platform::Font::Tiny, x, y, text,
        {.halign = platform::HAlign::Right, .valign = platform::VAlign::Middle, .color = color});
}

void drawPhoneTinyFitting(const PhoneScreenView& v, double x, double y, const std::string& text,
                          double maxWidth, platform::TextStyle style) {
    const double width = v.g.textWidth(platform::Font::Tiny, text);
    // Text 50 wide in a space of 40 gets scale 0.8; text that fits is not enlarged.
    style.scale = width > maxWidth ? maxWidth / width : 1;
    // Shrunk text keeps the middle of its line, so it stays on the same row.
    style.valign = platform::VAlign::Middle;
    // y is the top of an unshrunk line, so half its height gives the middle that the alignment
    // needs.
    v.g.drawText(platform::Font::Tiny, x, y + v.g.lineHeight(platform::Font::Tiny) / 2, text,
                 style);
}
