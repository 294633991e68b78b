#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace platform {

enum class PlatformType { Desktop, Android };

struct ClockTime {
    int hour = 12;
    int minute = 0;
};

// What the game asks of the device and the operating system.
class Device {
  public:
    virtual ~Device() = default;
    virtual ClockTime clock() const = 0;
    // Seconds since 1970-01-01 UTC: a moment that, unlike the time of day, does not come back
    // the next day.
    virtual std::int64_t secondsSinceEpoch() const {
        return static_cast<std::int64_t>(std::time(nullptr));
    }
    virtual int displayWidth() const = 0;  // pixels
    virtual int displayHeight() const = 0;
    virtual double density() const = 0;  // pixels per inch divided by 160
    // The system's two-letter language code, lower case ("en", "ko"); empty when unknown.
    virtual std::string languageCode() const = 0;
    virtual PlatformType platform() const = 0;
    // Whether a rewarded-video service comes with the device: the Android build carries one; a
    // desktop, or a phone's browser, has none to show.
    virtual bool offersRewardedVideos() const { return platform() == PlatformType::Android; }
    // An explicit resize (a development key).
    virtual void setWindowSize(int width, int height) = 0;
    // The window size a room's set-up would like. A desktop window keeps the size its player gave
    // it, so by default this changes nothing; the headless window takes it, so that each room is
    // drawn at twice its view as it always was.
    virtual void setRoomWindowSize(int width, int height) {
        (void)width;
        (void)height;
    }
    virtual void endProgram() = 0;
    virtual bool endRequested() const = 0;
    virtual void sendToBackground() = 0;
    virtual void messageBox(const std::string& title, const std::string& text) = 0;
    virtual bool openUrl(const std::string& url) = 0;
};

}  // namespace platform
