#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/device.h"
#include "platform/graphics.h"
#include "platform/input.h"

namespace platform {

struct HostConfig {
    std::string assetFolder;  // holds sprites/ and sounds/
    // Where rendered sounds are kept between runs; empty renders them at every start.
    std::string soundCacheFolder;
    // Where the pictures of the first frame are kept rasterised between runs; empty keeps none.
    std::string pictureCacheFolder;
    std::string title = "Skewer Road";
    // The window only: where it remembers its size and position between runs (empty: nowhere).
    std::string dataFolder;
    int windowWidth = 320, windowHeight = 480;
    // Headless only: what the simulated device reports.
    std::string languageCode = "en";
    ClockTime clock{12, 0};
    PlatformType platform = PlatformType::Desktop;
    int displayWidth = 320, displayHeight = 480;
    double density = 1;
};

// A back end: the graphics, audio and device of one kind of machine, its input and its pace.
class Host {
  public:
    virtual ~Host() = default;
    virtual bool ok() const = 0;
    virtual const std::string& error() const = 0;
    // Tells the player why the game cannot start, where a line on stderr goes unseen (a window
    // started from a menu shows a message box); the headless host has nothing to add.
    virtual void showStartFailure(const std::string& /*message*/) {}
    virtual Graphics& graphics() = 0;
    virtual Audio& audio() = 0;
    virtual Device& device() = 0;
    // Input that arrived since the last frame.
    virtual FrameInput collectInput() = 0;
    // Keeps the next frame for screenshot().
    virtual void captureNextFrame() = 0;
    // Waits for the next frame's deadline (the headless host never waits).
    virtual void pace() = 0;
    // Milliseconds since the host started, for start-up measurements.
    virtual double elapsedMilliseconds() const = 0;
};

std::unique_ptr<Host> makeWindowHost(const HostConfig& config);
std::unique_ptr<Host> makeHeadlessHost(const HostConfig& config);

}  // namespace platform
