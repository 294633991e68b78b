/*
 * Answers the game's questions about the device by passing them to the page's functions, and turns
 * the plain numbers and characters that come back into the game's types.
 */
#include "platform/web/web_device.h"

#include <cctype>

#include "platform/web/glue.h"

namespace platform {

ClockTime WebDevice::clock() const {
    const int minutes = skw_clock_minutes();
    // 605 minutes since midnight become 10 and 5.
    return ClockTime{minutes / 60, minutes % 60};
}

int WebDevice::displayWidth() const {
    return skw_canvas_width();
}

int WebDevice::displayHeight() const {
    return skw_canvas_height();
}

double WebDevice::density() const {
    // A CSS pixel is the phone's density-independent pixel, 1/160 inch.
    return skw_pixel_ratio();
}

std::string WebDevice::languageCode() const {
    char code[8] = {};
    skw_language(code, sizeof code);
    std::string out;
    // Stops at the first character that is not a letter, so "en-US" gives "en". The casts matter
    // because the character functions accept no negative char.
    for (const char* c = code; *c && std::isalpha(static_cast<unsigned char>(*c)); ++c)
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    return out.substr(0, 2);
}

void WebDevice::messageBox(const std::string& title, const std::string& text) {
    skw_message_box(title.c_str(), text.c_str());
}

bool WebDevice::openUrl(const std::string& url) {
    return skw_open_url(url.c_str()) != 0;
}

}  // namespace platform
