#pragma once

#include "platform/device.h"

namespace platform {

// A phone's browser: the canvas is the display, the clock and language are the browser's, and
// the game behaves as on a phone (full-screen view, leaving sends it to the background).
class WebDevice : public Device {
  public:
    ClockTime clock() const override;
    int displayWidth() const override;
    int displayHeight() const override;
    double density() const override;
    std::string languageCode() const override;
    PlatformType platform() const override { return PlatformType::Android; }
    bool offersRewardedVideos() const override { return false; }
    // The page always fills the browser's window; there is no window of our own to size.
    void setWindowSize(int, int) override {}
    void endProgram() override { ended_ = true; }
    bool endRequested() const override { return ended_; }
    // A page cannot hide itself; the game's restart at the splash is what the player sees.
    void sendToBackground() override {}
    void messageBox(const std::string& title, const std::string& text) override;
    bool openUrl(const std::string& url) override;

  private:
    bool ended_ = false;
};

}  // namespace platform
