/*
 * Implements the browser host over the web graphics, audio and device objects it owns. Input
 * pushed between frames gathers in one pending record, which the next frame takes whole through
 * collectInput. Only a failed sprite load sets the error text, so ok() turns false for graphics
 * alone.
 */
#include "platform/web/web_host.h"

#include <chrono>

#include "platform/web/web_audio.h"
#include "platform/web/web_device.h"
#include "platform/web/web_graphics.h"

namespace platform {

namespace {

class WebHostImpl : public WebHost {
  public:
    explicit WebHostImpl(const HostConfig& config)
        : start_(std::chrono::steady_clock::now()),
          graphics_(config.assetFolder + "/sprites"),
          audio_(config.assetFolder + "/sounds") {
        if (!graphics_.loaded()) error_ = graphics_.loadError();
    }

    bool ok() const override { return error_.empty(); }
    const std::string& error() const override { return error_; }
    Graphics& graphics() override { return graphics_; }
    Audio& audio() override { return audio_; }
    Device& device() override { return device_; }

    FrameInput collectInput() override {
        FrameInput in;
        // Swapping with a fresh FrameInput hands over what has gathered and empties the pending
        // record in one step, so no touch, key or text reaches two frames.
        std::swap(in, pending_);
        return in;
    }
    void captureNextFrame() override {}
    // The browser paces frames with its animation-frame callback.
    void pace() override {}
    double elapsedMilliseconds() const override {
        // The steady clock never runs backwards, so changing the system time cannot upset frame
        // timing.
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_)
            .count();
    }

    void pushTouch(TouchPhase phase, double canvasX, double canvasY) override {
        double ux, uy;
        // Canvas pixels become view units as the event arrives, so the queue holds view
        // coordinates only.
        graphics_.pixelToView(canvasX, canvasY, &ux, &uy);
        pending_.touches.push_back({phase, ux, uy});
    }
    void pushKey(Key key) override { pending_.keys.push_back(key); }
    void pushText(const char* utf8) override { pending_.texts.emplace_back(utf8); }
    void setFrameShown(bool shown) override { graphics_.setScreenDrawing(shown); }
    bool idleWork() override { return audio_.renderNext(); }

  private:
    std::chrono::steady_clock::time_point start_;
    std::string error_;
    WebDevice device_;
    WebGraphics graphics_;
    WebAudio audio_;
    FrameInput pending_;
};

}  // namespace

std::unique_ptr<WebHost> makeWebHost(const HostConfig& config) {
    return std::make_unique<WebHostImpl>(config);
}

}  // namespace platform
