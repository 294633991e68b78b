/*
 * Runs the rooms and their objects one frame at a time: frame() advances the ad services, counts
 * down timers, delivers keys, text, close requests and touches, calls step(), draws, and last
 * carries out a room change. One vector owns the instances; callbacks may add to it or mark
 * members as destroyed, while purge() frees the marked ones between phases. A Runtime has to exist
 * before an Instance is constructed, because the constructor takes its id and position from the
 * current one.
 */
#include "platform/runtime.h"

#include <algorithm>
#include <cassert>

#include "platform/simulated_ads.h"

namespace platform {

namespace {
Runtime* gCurrent = nullptr;
}

Instance::Instance()
    : runtime_(&Runtime::current()),
      id_(runtime_->nextId_++),
      life_(std::make_shared<InstanceLife>(InstanceLife{this})) {
    x = runtime_->pendingX_;
    y = runtime_->pendingY_;
    // The position is used up before the derived constructor's body runs, so an instance
    // constructed without createAt() starts at 0, 0 and does not inherit an old position.
    runtime_->pendingX_ = runtime_->pendingY_ = 0;
}

Instance::~Instance() {
    // Handles share this record, so from here on they give null instead of a dangling pointer.
    life_->instance = nullptr;
}

std::optional<Rect> Instance::hitBox() const {
    if (sprite == kNoSprite) return std::nullopt;
    const SpriteInfo& s = gfx().info(sprite);
    // With x 100, an origin of 16 and a width of 32, the box starts at 84 and is 32 wide.
    return Rect::fromSize(x - s.originX, y - s.originY, s.width, s.height);
}

void Instance::destroy() {
    // Only a mark, so an instance can destroy itself inside its own callback; the memory stays
    // until purge().
    destroyed_ = true;
}
Graphics& Instance::gfx() const {
    return runtime_->gfx();
}
Audio& Instance::audio() const {
    return runtime_->audio();
}
Device& Instance::device() const {
    return runtime_->device();
}
Random& Instance::random() const {
    return runtime_->random();
}
Storage& Instance::storage() const {
    return runtime_->storage();
}

Runtime::Runtime(Graphics& graphics, Audio& audio, Device& device, Storage& storage,
                 std::uint64_t seed)
    : graphics_(graphics),
      audio_(audio),
      device_(device),
      storage_(storage),
      random_(seed),
      bannerAds_(std::make_unique<SimulatedBannerService>()),
      videoAds_(std::make_unique<SimulatedVideoService>()) {
    assert(!gCurrent && "one runtime at a time");
    gCurrent = this;
}

Runtime::~Runtime() {
    // Done while gCurrent is still set, so that destructors of instances can still reach the
    // runtime.
    instances_.clear();
    gCurrent = nullptr;
}

Runtime& Runtime::current() {
    assert(gCurrent);
    return *gCurrent;
}

void Runtime::setAdServices(std::unique_ptr<BannerAdService> banner,
                            std::unique_ptr<RewardedVideoService> video) {
    // The previous services are freed here, so references obtained earlier from bannerAds() or
    // videoAds() must not be kept across this call.
    bannerAds_ = std::move(banner);
    videoAds_ = std::move(video);
}

bool Runtime::hasCurrent() {
    return gCurrent != nullptr;
}

void Runtime::registerRoom(const std::string& name, RoomEnter enter) {
    for (auto& [n, e] : rooms_)
        if (n == name) {
            // Registering a name again replaces its function and keeps a single entry.
            e = std::move(enter);
            return;
        }
    rooms_.emplace_back(name, std::move(enter));
}

bool Runtime::hasRoom(const std::string& name) const {
    return std::any_of(rooms_.begin(), rooms_.end(),
                       [&](const auto& r) { return r.first == name; });
}

void Runtime::startRoom(const std::string& name) {
    pendingRoom_ = name;
    enterPending();
}

void Runtime::gotoRoom(const std::string& name) {
    pendingRoom_ = name;
}

std::size_t Runtime::instanceCount() const {
    return static_cast<std::size_t>(std::count_if(instances_.begin(), instances_.end(),
                                                  [](const auto& i) { return !i->destroyed_; }));
}

void Runtime::purge() {
    std::erase_if(instances_, [](const auto& i) { return i->destroyed_; });
}

void Runtime::enterPending() {
    if (!pendingRoom_) return;
    const std::string name = *pendingRoom_;
    // Cleared before the room function runs, so a gotoRoom() made inside it is kept as a new
    // request.
    pendingRoom_.reset();
    for (auto& i : instances_)
        if (!i->persistent) i->destroyed_ = true;
    // The old room's instances are freed before the new room creates its own; persistent ones stay
    // at the front of the order.
    purge();
    room_ = name;
    // A finger still down must press again in the new room; its release alone is ignored.
    touchHeld_ = false;
    for (auto& [n, enter] : rooms_)
        if (n == name) {
            enter(*this);
            break;
        }
    // The room's own pictures (a night layer first shown at six, a report at closing time) are
    // made ahead where the back end can, so their first frame does not wait for them.
    std::vector<SpriteId> wanted;
    for (auto& i : instances_)
        if (!i->destroyed_ && i->sprite != kNoSprite) wanted.push_back(i->sprite);
    graphics_.prefetch(wanted);
}

bool Runtime::inputHeld() const {
    return std::any_of(instances_.begin(), instances_.end(), [](const auto& i) {
        return !i->destroyed_ && !i->frozen_ && i->inputOnHold();
    });
}

// Called on every frame, with or without a new press. After an answer of Later, the question is
// put again each frame until some instance answers Asked, which clears the wait, or none claims
// it, which ends the program.
void Runtime::dispatchClose(bool requested) {
    // A second press of the close button while the first still waits ends the program.
    if (requested && closePending_) {
        closePending_ = false;
        device_.endProgram();
        return;
    }
    if (!requested && !closePending_) return;
    bool asked = false, later = false;
    for (std::size_t k = 0; k < instances_.size() && !asked; ++k) {
        Instance* i = instances_[k].get();
        if (i->destroyed_ || i->frozen_) continue;
        switch (i->onCloseRequested()) {
            case CloseAnswer::Asked:
                asked = true;
                break;
            case CloseAnswer::Later:
                later = true;
                break;
            case CloseAnswer::NotMine:
                break;
        }
    }
    closePending_ = later && !asked;
    if (!asked && !later) device_.endProgram();
}

void Runtime::dispatchTouch(const TouchEvent& e) {
    // Snapshot: instances created by a callback first hear the touch on the next event.
    const std::size_t count = instances_.size();
    auto each = [&](auto&& call) {
        // Indexing is needed because a callback may create instances, and the growing vector would
        // invalidate iterators; the objects themselves do not move.
        for (std::size_t k = 0; k < count && k < instances_.size(); ++k) {
            Instance* i = instances_[k].get();
            if (i->destroyed_ || i->frozen_) continue;
            call(*i);
        }
    };
    auto over = [&](Instance& i) {
        auto box = i.hitBox();
        return box && strictlyInside(*box, e.x, e.y);
    };
    switch (e.phase) {
        case TouchPhase::Down:
            each([&](Instance& i) {
                i.onTouchPressed(e.x, e.y);
                // The box is read after onTouchPressed(), so a move made in that callback already
                // counts.
                if (over(i)) i.onPressedOver(e.x, e.y);
            });
            break;
        // frame() sends only Down and Up here; a move just updates the stored position, which
        // onTouchHeld() then reports.
        case TouchPhase::Move:
            break;
        case TouchPhase::Up:
            each([&](Instance& i) {
                i.onTouchReleased(e.x, e.y);
                if (over(i)) i.onReleasedOver(e.x, e.y);
            });
            break;
    }
}

void Runtime::frame(const FrameInput& input, bool drawing) {
    // The services work on their own; what they report waits for the game to take it.
    bannerAds_->advanceFrame();
    videoAds_->advanceFrame();

    // Counted once for the whole frame: an instance created by a timer gets no step() until the
    // next frame, yet it is drawn in this one. dispatchTouch() takes its own count, so a touch in
    // this frame can already reach it.
    const std::size_t count = instances_.size();
    auto each = [&](auto&& call) {
        for (std::size_t k = 0; k < count && k < instances_.size(); ++k) {
            Instance* i = instances_[k].get();
            if (i->destroyed_ || i->frozen_) continue;
            call(*i);
        }
    };

    each([](Instance& i) {
        for (std::size_t a = 0; a < i.alarm.size(); ++a) {
            if (i.alarm[a] > 0 && --i.alarm[a] == 0) {
                // Set to idle before the call, so onAlarm() can start the same timer again. If
                // timer 0 sets timer 1 to 1, that one fires in this same pass, because the loop
                // has yet to reach it.
                i.alarm[a] = -1;
                i.onAlarm(static_cast<int>(a));
            }
        }
    });

    // Held back input is dropped, not delayed: a tap made over a fade never lands later.
    const bool held = inputHeld();
    // Only the back key is held back; other keys and text still get through.
    for (Key k : input.keys)
        if (!(held && k == Key::Back)) each([&](Instance& i) { i.onKeyPressed(k); });
    for (const auto& t : input.texts) each([&](Instance& i) { i.onTextInput(t); });
    if (input.composition) each([&](Instance& i) { i.onTextEditing(*input.composition); });
    dispatchClose(input.closeRequested);

    // A touch counts as held on every frame in which it was down at some moment, including a
    // press and release that arrive together.
    bool heldSent = false;
    auto sendHeld = [&] {
        heldSent = true;
        const double hx = touchX_, hy = touchY_;
        each([&](Instance& i) {
            i.onTouchHeld(hx, hy);
            auto box = i.hitBox();
            if (box && strictlyInside(*box, hx, hy)) i.onHeldOver(hx, hy);
        });
    };
    // A touch over a fade is dropped whole (one that began before it never ends); only where
    // the pointer is stays known.
    if (held) {
        touchHeld_ = false;
        if (!input.touches.empty()) {
            touchX_ = input.touches.back().x;
            touchY_ = input.touches.back().y;
        }
    }
    for (const TouchEvent& e : held ? std::vector<TouchEvent>{} : input.touches) {
        touchX_ = e.x;
        touchY_ = e.y;
        if (e.phase == TouchPhase::Down) {
            touchHeld_ = true;
            dispatchTouch(e);
        } else if (e.phase == TouchPhase::Up) {
            if (!touchHeld_) continue;  // a release without a press is noise
            // A press and release in one frame thus arrive as pressed, held, released. heldSent
            // limits the held call to one a frame, even for two quick taps.
            if (!heldSent) sendHeld();
            touchHeld_ = false;
            dispatchTouch(e);
        }
    }
    if (touchHeld_ && !heldSent) sendHeld();

    each([](Instance& i) { i.step(); });
    purge();

    if (drawing) {
        std::vector<Instance*> order;
        order.reserve(instances_.size());
        for (auto& i : instances_)
            if (!i->destroyed_ && !i->frozen_) order.push_back(i.get());
        // Stability keeps creation order among equal depths: depths 10, 0, 10 are drawn first,
        // third, second.
        std::stable_sort(order.begin(), order.end(),
                         [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
        graphics_.beginFrame();
        // The raw pointers stay valid because nothing is purged until drawing ends; an instance
        // destroyed by an earlier draw() is skipped.
        for (Instance* i : order)
            if (!i->destroyed_) i->draw();
        graphics_.endFrame();
        purge();
    }

    ++frame_;
    // The frame number has already advanced, so the new room's function sees the number of the
    // frame it will first run in.
    enterPending();
}

}  // namespace platform
