/*
 * Implements the Device interface around one SDL window, adding only a flag that records a request
 * to end.
 */
#pragma once

#include <SDL.h>

#include "platform/device.h"

namespace platform {

class SdlDevice : public Device {
  public:
    explicit SdlDevice(SDL_Window* window) : window_(window) {}

    ClockTime clock() const override;
    int displayWidth() const override;
    int displayHeight() const override;
    double density() const override;
    std::string languageCode() const override;
    PlatformType platform() const override;
    void setWindowSize(int width, int height) override;
    // Stops nothing by itself: the flag stays set until a caller sees it through endRequested().
    void endProgram() override { ended_ = true; }
    bool endRequested() const override { return ended_; }
    void sendToBackground() override;
    void messageBox(const std::string& title, const std::string& text) override;
    bool openUrl(const std::string& url) override;

  private:
    // Borrowed, never destroyed here; it must stay valid while window calls are made.
    SDL_Window* window_;
    bool ended_ = false;
};

}  // namespace platform
