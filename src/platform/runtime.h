#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/ad_service.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/instance.h"
#include "platform/random.h"
#include "platform/storage.h"

namespace platform {

// The rooms and their instances, driven one frame at a time by a back end. One runtime exists at
// a time; instances reach it while they are being constructed.
class Runtime {
  public:
    Runtime(Graphics& graphics, Audio& audio, Device& device, Storage& storage, std::uint64_t seed);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool hasCurrent();

    Graphics& gfx() { return graphics_; }
    Audio& audio() { return audio_; }
    Device& device() { return device_; }
    Storage& storage() { return storage_; }
    Random& random() { return random_; }
    // The advertising services: simulated ones until a back end installs its own.
    BannerAdService& bannerAds() { return *bannerAds_; }
    RewardedVideoService& videoAds() { return *videoAds_; }
    void setAdServices(std::unique_ptr<BannerAdService> banner,
                       std::unique_ptr<RewardedVideoService> video);

    // Rooms: a name and what entering it creates (normally its controller).
    using RoomEnter = std::function<void(Runtime&)>;
    void registerRoom(const std::string& name, RoomEnter enter);
    bool hasRoom(const std::string& name) const;
    // Enters a room at once; for start-up and tests.
    void startRoom(const std::string& name);
    // Asks for a room change; it happens after this frame has been drawn.
    void gotoRoom(const std::string& name);
    const std::string& roomName() const { return room_; }
    const std::optional<std::string>& pendingRoom() const { return pendingRoom_; }

    // The room's size, which equals the view's (the screen set-up keeps them together).
    double roomWidth() const { return graphics_.viewWidth(); }
    double roomHeight() const { return graphics_.viewHeight(); }

    template <class T, class... Args>
    T& create(Args&&... args) {
        return createAt<T>(0, 0, std::forward<Args>(args)...);
    }
    // Creates at a position; the constructor already sees x and y.
    template <class T, class... Args>
    T& createAt(double x, double y, Args&&... args) {
        static_assert(std::is_base_of_v<Instance, T>);
        pendingX_ = x;
        pendingY_ = y;
        auto made = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *made;
        instances_.push_back(std::move(made));
        return ref;
    }

    // The first live instance of a kind in creation order, frozen ones included.
    template <class T>
    T* find() const {
        for (const auto& i : instances_)
            if (!i->destroyed_)
                if (auto* t = dynamic_cast<T*>(i.get())) return t;
        return nullptr;
    }
    template <class T>
    bool exists() const {
        return find<T>() != nullptr;
    }
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> out;
        for (const auto& i : instances_)
            if (!i->destroyed_)
                if (auto* t = dynamic_cast<T*>(i.get())) out.push_back(t);
        return out;
    }
    std::size_t instanceCount() const;

    // One frame: timers, input, updates, then drawing (when asked) and a pending room change.
    void frame(const FrameInput& input, bool drawing = true);
    std::uint64_t frameNumber() const { return frame_; }

    // Whether some instance holds input back (a fade); touches and the back key are dropped.
    bool inputHeld() const;
    // A close request that waits for a room change to end.
    bool closePending() const { return closePending_; }

    // The touch as it stands between frames.
    bool touchHeld() const { return touchHeld_; }
    double touchX() const { return touchX_; }
    double touchY() const { return touchY_; }

  private:
    friend class Instance;
    void dispatchTouch(const TouchEvent& e);
    void dispatchClose(bool requested);
    void purge();
    void enterPending();

    Graphics& graphics_;
    Audio& audio_;
    Device& device_;
    Storage& storage_;
    Random random_;
    std::unique_ptr<BannerAdService> bannerAds_;
    std::unique_ptr<RewardedVideoService> videoAds_;
    std::vector<std::shared_ptr<Instance>> instances_;
    std::vector<std::pair<std::string, RoomEnter>> rooms_;
    std::string room_;
    std::optional<std::string> pendingRoom_;
    std::uint64_t frame_ = 0;
    std::uint64_t nextId_ = 1;
    double pendingX_ = 0, pendingY_ = 0;
    bool touchHeld_ = false;
    bool closePending_ = false;
    double touchX_ = 0, touchY_ = 0;
};

}  // namespace platform
