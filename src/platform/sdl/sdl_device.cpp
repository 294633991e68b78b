/*
 * Answers queries about time, display, language and platform, and passes window, message and link
 * requests to SDL. Display queries look up the window's current display on each call, so answers
 * follow a moved window. They return fallback values on failure, and setWindowSize asks platform()
 * whether resizing applies.
 */
#include "platform/sdl/sdl_device.h"

#include <cctype>
#include <ctime>
#include <string_view>

namespace platform {

ClockTime SdlDevice::clock() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min};
}

int SdlDevice::displayWidth() const {
    SDL_DisplayMode mode;
    // A failed index lookup is negative, which SDL rejects in turn, so either failure gives 0.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) != 0) return 0;
    return mode.w;
}

int SdlDevice::displayHeight() const {
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) != 0) return 0;
    return mode.h;
}

double SdlDevice::density() const {
    float ddpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) != 0)
        return 1;
    // 160 dots per inch counts as density 1, so 320 gives 2.0.
    return ddpi / 160.0;
}

std::string SdlDevice::languageCode() const {
    std::string code;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) code = locales[0].language;
        // One free releases the list and its strings together, so the code is copied out first.
        SDL_free(locales);
    }
    // tolower is undefined for negative char values, hence the unsigned cast.
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

PlatformType SdlDevice::platform() const {
    return std::string_view(SDL_GetPlatform()) == "Android" ? PlatformType::Android
                                                            : PlatformType::Desktop;
}

void SdlDevice::setWindowSize(int width, int height) {
    if (platform() == PlatformType::Android) return;  // the whole display, always
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w != width || h != height) SDL_SetWindowSize(window_, width, height);
}

void SdlDevice::sendToBackground() {
    SDL_MinimizeWindow(window_);
}

void SdlDevice::messageBox(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window_);
}

bool SdlDevice::openUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace platform
