#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <thread>

#include "platform/host.h"
#include "platform/quit_signals.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_graphics.h"

namespace platform {

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

// A real window: the view is fitted into it with its aspect kept, the mouse acts as the touch,
// and frames are paced at 60 per second whatever the display's refresh.
class WindowHost : public Host {
  public:
    explicit WindowHost(const HostConfig& config) : start_(SDL_GetPerformanceCounter()) {
        // One pointer stream: touches are not echoed as mouse events, nor the mouse as touches.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
        leaveQuitSignalsToUs();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error_ = std::string("video: ") + SDL_GetError();
            return;
        }
        window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, config.windowWidth, config.windowHeight,
                                   SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
        if (!window_) {
            error_ = std::string("window: ") + SDL_GetError();
            return;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            error_ = std::string("renderer: ") + SDL_GetError();
            return;
        }
        device_ = std::make_unique<SdlDevice>(window_);
        graphics_ = std::make_unique<SdlGraphics>(config.assetFolder + "/sprites");
        if (!graphics_->loaded()) error_ = graphics_->loadError();
        graphics_->setRenderer(renderer_);
        graphics_->loadInBackground(
            static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
        audio_ = std::make_unique<SdlAudio>(config.assetFolder + "/sounds");
        SDL_StartTextInput();
        deadline_ = nowMs();
    }

    ~WindowHost() override {
        audio_.reset();
        if (graphics_) graphics_->setRenderer(nullptr);
        graphics_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    bool ok() const override { return error_.empty(); }
    const std::string& error() const override { return error_; }
    Graphics& graphics() override { return *graphics_; }
    Audio& audio() override { return *audio_; }
    Device& device() override { return *device_; }

    FrameInput collectInput() override {
        FrameInput in;
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e, in);
        in.quitRequested = quitSignalled();
        if (in.quitRequested) device_->endProgram();
        return in;
    }

    void captureNextFrame() override { graphics_->captureNextFrame(); }

    void pace() override {
        // Deadlines step from a base so they never drift; a late frame moves the base instead
        // of piling up catch-up work, so the game slows rather than spirals.
        deadline_ += kFrameMs;
        double now = nowMs();
        if (now > deadline_ + kFrameMs) deadline_ = now;
        while ((now = nowMs()) < deadline_) {
            const double left = deadline_ - now;
            if (left > 2) SDL_Delay(static_cast<Uint32>(left - 1));
        }
    }

    double elapsedMilliseconds() const override { return nowMs(); }

  private:
    double nowMs() const {
        return static_cast<double>(SDL_GetPerformanceCounter() - start_) * 1000.0 /
               static_cast<double>(SDL_GetPerformanceFrequency());
    }

    void pointer(FrameInput& in, TouchPhase phase, double px, double py) {
        double ux, uy;
        graphics_->pixelToView(px, py, &ux, &uy);
        in.touches.push_back({phase, ux, uy});
    }

    // Window coordinates to output pixels (they differ on high-density displays).
    void windowToPixels(double wx, double wy, double* px, double* py) const {
        int ww = 1, wh = 1, ow = 1, oh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        *px = wx * ow / ww;
        *py = wy * oh / wh;
    }

    void handle(const SDL_Event& e, FrameInput& in) {
        double px, py;
        switch (e.type) {
            case SDL_QUIT:
                // The window's close button; signals no longer arrive this way.
                in.closeRequested = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                windowToPixels(e.button.x, e.button.y, &px, &py);
                pointer(in, e.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Down : TouchPhase::Up, px,
                        py);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK))
                    break;
                windowToPixels(e.motion.x, e.motion.y, &px, &py);
                pointer(in, TouchPhase::Move, px, py);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // Only the first finger drives the game's single touch.
                if (e.type == SDL_FINGERDOWN && finger_ < 0) finger_ = e.tfinger.fingerId;
                if (e.tfinger.fingerId != finger_) break;
                int ow = 1, oh = 1;
                SDL_GetRendererOutputSize(renderer_, &ow, &oh);
                const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Down
                                         : e.type == SDL_FINGERUP ? TouchPhase::Up
                                                                  : TouchPhase::Move;
                pointer(in, phase, e.tfinger.x * ow, e.tfinger.y * oh);
                if (e.type == SDL_FINGERUP) finger_ = -1;
                break;
            }
            case SDL_KEYDOWN:
                if (!e.key.repeat) key(e.key.keysym.scancode, in);
                break;
            case SDL_TEXTINPUT:
                in.texts.emplace_back(e.text.text);
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                graphics_->onTargetsReset();
                break;
            default:
                break;
        }
    }

    static void key(SDL_Scancode code, FrameInput& in) {
        switch (code) {
            case SDL_SCANCODE_ESCAPE:
            case SDL_SCANCODE_AC_BACK:
                in.keys.push_back(Key::Back);
                break;
            case SDL_SCANCODE_RETURN:
            case SDL_SCANCODE_KP_ENTER:
                in.keys.push_back(Key::Enter);
                break;
            case SDL_SCANCODE_SPACE:
                in.keys.push_back(Key::Space);
                break;
            case SDL_SCANCODE_LEFT:
                in.keys.push_back(Key::Left);
                break;
            case SDL_SCANCODE_RIGHT:
                in.keys.push_back(Key::Right);
                break;
            case SDL_SCANCODE_UP:
                in.keys.push_back(Key::Up);
                break;
            case SDL_SCANCODE_DOWN:
                in.keys.push_back(Key::Down);
                break;
            case SDL_SCANCODE_0:
            case SDL_SCANCODE_KP_0:
                in.keys.push_back(Key::Digit0);
                break;
            default:
                if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
                    in.keys.push_back(digitKey(1 + code - SDL_SCANCODE_1));
                else if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9)
                    in.keys.push_back(digitKey(1 + code - SDL_SCANCODE_KP_1));
                break;
        }
    }

    Uint64 start_;
    std::string error_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDevice> device_;
    std::unique_ptr<SdlGraphics> graphics_;
    std::unique_ptr<SdlAudio> audio_;
    SDL_FingerID finger_ = -1;
    double deadline_ = 0;
};

}  // namespace

std::unique_ptr<Host> makeWindowHost(const HostConfig& config) {
    return std::make_unique<WindowHost>(config);
}

}  // namespace platform
