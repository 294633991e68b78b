#include <SDL.h>

#include <chrono>

#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_device.h"
#include "platform/host.h"
#include "platform/quit_signals.h"
#include "platform/sdl/sdl_graphics.h"

namespace platform {

namespace {

// No window and no audio device. Frames are drawn by SDL's software renderer into a surface the
// size of the simulated window, so that two runs give the same pixels on any machine.
class HeadlessHost : public Host {
  public:
    explicit HeadlessHost(const HostConfig& config)
        : start_(std::chrono::steady_clock::now()),
          audio_(config.assetFolder + "/sounds"),
          graphics_((initVideo(), config.assetFolder + "/sprites")) {
        device_.language = config.languageCode;
        device_.clockTime = config.clock;
        device_.platformType = config.platform;
        device_.displayW = config.displayWidth;
        device_.displayH = config.displayHeight;
        device_.densityValue = config.density;
        device_.windowW = config.windowWidth;
        device_.windowH = config.windowHeight;
        if (!graphics_.loaded()) error_ = graphics_.loadError();
        graphics_.setPictureCacheFolder(config.pictureCacheFolder);
        ensureCanvas();
    }

    ~HeadlessHost() override {
        graphics_.setRenderer(nullptr);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (canvas_) SDL_FreeSurface(canvas_);
    }

    bool ok() const override { return error_.empty(); }
    const std::string& error() const override { return error_; }
    Graphics& graphics() override { return graphics_; }
    Audio& audio() override { return audio_; }
    Device& device() override { return device_; }
    HeadlessDevice& headlessDevice() { return device_; }

    FrameInput collectInput() override {
        ensureCanvas();
        FrameInput in;
        in.quitRequested = quitSignalled();
        if (in.quitRequested) device_.endProgram();
        return in;
    }
    void captureNextFrame() override { graphics_.captureNextFrame(); }
    void pace() override {}
    double elapsedMilliseconds() const override {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_)
            .count();
    }

  private:
    static bool initVideo() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        // SDL would turn SIGTERM and SIGINT into a quit event of its own (and the headless
        // build would never read it); the game notes them itself.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (!(SDL_WasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO)) SDL_InitSubSystem(SDL_INIT_VIDEO);
        return true;
    }

    // The screen set-up may resize the window; the canvas follows before the next frame.
    void ensureCanvas() {
        if (canvas_ && canvas_->w == device_.windowW && canvas_->h == device_.windowH) return;
        graphics_.setRenderer(nullptr);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (canvas_) SDL_FreeSurface(canvas_);
        canvas_ = SDL_CreateRGBSurfaceWithFormat(0, device_.windowW, device_.windowH, 32,
                                                 SDL_PIXELFORMAT_RGBA32);
        renderer_ = canvas_ ? SDL_CreateSoftwareRenderer(canvas_) : nullptr;
        if (!renderer_ && error_.empty())
            error_ = std::string("software renderer: ") + SDL_GetError();
        graphics_.setRenderer(renderer_);
    }

    std::chrono::steady_clock::time_point start_;
    std::string error_;
    HeadlessDevice device_;
    HeadlessAudio audio_;
    SdlGraphics graphics_;
    SDL_Surface* canvas_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace

std::unique_ptr<Host> makeHeadlessHost(const HostConfig& config) {
    return std::make_unique<HeadlessHost>(config);
}

}  // namespace platform
