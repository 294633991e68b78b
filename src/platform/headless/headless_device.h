/*
 * Answers the game's device queries from public fields and writes its requests back into public
 * fields. A test sets the clock, display, language or platform before running the game, then reads
 * the window size, flags, counters and message lists afterwards. Nothing here reaches the
 * operating system.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/device.h"

namespace platform {

// A simulated device whose answers tests set, and which records what the game asked of it.
class HeadlessDevice : public Device {
  public:
    ClockTime clock() const override { return clockTime; }
    std::int64_t secondsSinceEpoch() const override { return epochSeconds; }
    int displayWidth() const override { return displayW; }
    int displayHeight() const override { return displayH; }
    double density() const override { return densityValue; }
    std::string languageCode() const override { return language; }
    PlatformType platform() const override { return platformType; }
    // Changes the window fields alone; the display size keeps its own values.
    void setWindowSize(int width, int height) override {
        windowW = width;
        windowH = height;
    }
    void setRoomWindowSize(int width, int height) override { setWindowSize(width, height); }
    // Only raises the flag that endRequested reports; the caller goes on running.
    void endProgram() override { ended = true; }
    bool endRequested() const override { return ended; }
    void sendToBackground() override { ++backgroundCount; }
    void messageBox(const std::string& title, const std::string& text) override {
        messages.push_back(title + ": " + text);
    }
    bool openUrl(const std::string& url) override {
        openedUrls.push_back(url);
        // Reports success for every address, after noting it.
        return true;
    }

    // Independent of epochSeconds: by default this says 12:00 while the other stands at midnight
    // UTC, and neither advances by itself.
    ClockTime clockTime{12, 0};
    std::int64_t epochSeconds = 1'798'761'600;  // 2027-01-01 00:00 UTC
    int displayW = 320, displayH = 480;
    double densityValue = 1;  // 160 pixels per inch
    int windowW = 320, windowH = 480;
    std::string language = "en";
    PlatformType platformType = PlatformType::Desktop;
    bool ended = false;
    int backgroundCount = 0;
    std::vector<std::string> messages;
    std::vector<std::string> openedUrls;
};

}  // namespace platform
