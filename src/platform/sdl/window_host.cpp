#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/frame_pacer.h"
#include "platform/host.h"
#include "platform/quit_signals.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_graphics.h"
#include "platform/sdl/window_renderer.h"
#include "platform/sdl/window_true_size.h"
#include "platform/storage.h"
#include "platform/window_placement.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// A real window: the view is fitted into it with its aspect kept, the mouse acts as the touch,
// and frames are paced at 60 per second whatever the display's refresh.
class WindowHost : public Host {
  public:
    explicit WindowHost(const HostConfig& config) : start_(Clock::now()) {
        if (!config.dataFolder.empty()) storage_ = std::make_unique<Storage>(config.dataFolder);
        // One pointer stream: touches are not echoed as mouse events, nor the mouse as touches.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
        // SDL would turn SIGTERM and SIGINT into a quit event of its own (and the headless
        // build would never read it); the game notes them itself.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error_ = std::string("video: ") + SDL_GetError();
            return;
        }
        windowed_ = opened_ = openingPlacement();
        window_ =
            SDL_CreateWindow(config.title.c_str(), windowed_.x, windowed_.y, windowed_.width,
                             windowed_.height, SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
        if (!window_) {
            error_ = std::string("window: ") + SDL_GetError();
            return;
        }
        if (chooseWindowRenderer(gpuDeviceFolder(), displayRendersDirectly(window_),
                                 SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr) ==
            WindowRenderer::Software) {
            // Straight to the window system's images: SDL would otherwise show the software
            // renderer's frames through an emulated GPU of its own.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        // Vsync where the driver offers it keeps presenting from tearing; the pace below still
        // sets the 60 updates a second, so a faster display does not speed the game up.
        if (!renderer_)
            renderer_ = SDL_CreateRenderer(window_, -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            error_ = std::string("renderer: ") + SDL_GetError();
            return;
        }
        device_ = std::make_unique<SdlDevice>(window_);
        graphics_ = std::make_unique<SdlGraphics>(config.assetFolder + "/sprites");
        if (!graphics_->loaded()) error_ = graphics_->loadError();
        graphics_->setPictureCacheFolder(config.pictureCacheFolder);
        graphics_->setRenderer(renderer_);
        graphics_->setDeferredRasterising(true);
        // Pictures are made as rooms first draw them, not all ahead: the whole set would hold
        // several times the memory a room needs. A few workers remake the ones in use for a new
        // density, few enough to leave the main thread its core.
        graphics_->setWorkerThreads(
            static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u)));
        audio_ = std::make_unique<SdlAudio>(config.assetFolder + "/sounds", config.soundCacheFolder,
                                            SdlAudio::Opening::Later);
        SDL_StartTextInput();
        pacer_ = FramePacer(Clock::now());
    }

    ~WindowHost() override {
        // Written only when the player moved or resized it: the write waits for the disk.
        if (storage_ && window_ && windowed_ != opened_)
            storage_->writeAtomic(kWindowPlacementFile, windowPlacementText(windowed_));
        audio_.reset();
        if (graphics_) graphics_->setRenderer(nullptr);
        graphics_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    bool ok() const override { return error_.empty(); }
    const std::string& error() const override { return error_; }
    void showStartFailure(const std::string& message) override {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Skewer Road", message.c_str(), window_);
    }
    Graphics& graphics() override { return *graphics_; }
    Audio& audio() override { return *audio_; }
    Device& device() override { return *device_; }

    FrameInput collectInput() override {
        // The first frame waits for no sound: the device opens as the second begins.
        if (++framesBegun_ == 2) audio_->open();
        audio_->update();
        if (settleFrames_ > 0 && --settleFrames_ == 0) checkFullscreenGranted();
        FrameInput in;
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e, in);
        in.quitRequested = quitSignalled();
        if (in.quitRequested) device_->endProgram();
        return in;
    }

    void captureNextFrame() override { graphics_->captureNextFrame(); }

    void pace() override {
        // One sleep to the deadline: the kernel wakes us within a fraction of a millisecond,
        // and a spin on the clock would only burn a core.
        const Clock::time_point now = Clock::now();
        const Clock::time_point deadline = pacer_.next(now);
        if (now < deadline) std::this_thread::sleep_until(deadline);
    }

    double elapsedMilliseconds() const override { return nowMs(); }

  private:
    static WindowPlacement usableArea(int display) {
        SDL_Rect r{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(display, &r) != 0 || r.w <= 0 || r.h <= 0)
            return {0, 0, 960, 720};
        return {r.x, r.y, r.w, r.h};
    }

    // Where the player left the window last time, on the display it stood on; else a first
    // window on the main display.
    WindowPlacement openingPlacement() const {
        if (storage_)
            if (auto text = storage_->read(kWindowPlacementFile))
                if (auto remembered = parseWindowPlacement(*text)) {
                    const SDL_Point centre{remembered->x + remembered->width / 2,
                                           remembered->y + remembered->height / 2};
                    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
                        SDL_Rect bounds;
                        if (SDL_GetDisplayBounds(d, &bounds) == 0 &&
                            SDL_PointInRect(&centre, &bounds))
                            return fitOnDisplay(*remembered, usableArea(d));
                    }
                }
        return firstWindowPlacement(usableArea(0));
    }

    void toggleFullscreen() {
        // The size events of the change itself are not the player's size: they are let pass for
        // a while, and the size from before fullscreen stays the one remembered.
        fullscreen_ = !fullscreen_;
        settleFrames_ = kSettleFrames;
        if (fullscreen_) {
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
            return;
        }
        if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP)
            SDL_SetWindowFullscreen(window_, 0);
        // Set the windowed size outright: SDL's own idea of it may be the screen's size it
        // assumed for fullscreen, and the view would be fitted to that.
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }

    // Once fullscreen has had time to arrive: with no window manager to grant it, the window
    // kept its size while SDL takes it for the screen's. The window is then made screen-sized
    // itself, so SDL and the window system agree again and the view is fitted to what is seen.
    void checkFullscreenGranted() {
        if (!fullscreen_ || !(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP)) return;
        int trueW = 0, trueH = 0, sdlW = 0, sdlH = 0;
        if (!trueWindowSize(window_, &trueW, &trueH)) return;
        SDL_GetWindowSize(window_, &sdlW, &sdlH);
        if (trueW == sdlW && trueH == sdlH) return;
        SDL_Rect screen{0, 0, 0, 0};
        SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen);
        SDL_SetWindowFullscreen(window_, 0);
        settleFrames_ = kSettleFrames;
        SDL_SetWindowPosition(window_, screen.x, screen.y);
        SDL_SetWindowSize(window_, screen.w, screen.h);
    }

    // The windowed size and position, the one remembered for the next run.
    void noteWindowed() {
        if (fullscreen_ || settleFrames_ > 0 ||
            (SDL_GetWindowFlags(window_) &
             (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)))
            return;
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    }

    double nowMs() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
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
                if (e.key.repeat) break;
                // The window's own keys, as on any desktop game; the game never sees them.
                if (e.key.keysym.scancode == SDL_SCANCODE_F11 ||
                    (e.key.keysym.scancode == SDL_SCANCODE_RETURN &&
                     (e.key.keysym.mod & KMOD_ALT))) {
                    toggleFullscreen();
                    break;
                }
                key(e.key.keysym.scancode, in);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MOVED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    noteWindowed();
                break;
            case SDL_TEXTINPUT:
                in.texts.emplace_back(e.text.text);
                // A committed syllable ends its composition.
                in.composition = std::string();
                break;
            case SDL_TEXTEDITING:
                in.composition = std::string(e.edit.text);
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
            case SDL_SCANCODE_BACKSPACE:
                in.keys.push_back(Key::Backspace);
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

    Clock::time_point start_;
    std::unique_ptr<Storage> storage_;
    WindowPlacement windowed_, opened_;
    bool fullscreen_ = false;
    static constexpr int kSettleFrames = 30;
    int settleFrames_ = 0;
    long framesBegun_ = 0;
    std::string error_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDevice> device_;
    std::unique_ptr<SdlGraphics> graphics_;
    std::unique_ptr<SdlAudio> audio_;
    SDL_FingerID finger_ = -1;
    FramePacer pacer_{Clock::now()};
};

}  // namespace

std::unique_ptr<Host> makeWindowHost(const HostConfig& config) {
    return std::make_unique<WindowHost>(config);
}

}  // namespace platform
