#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/sprite_catalog.h"

namespace platform {

class Runtime;
class Graphics;

// How an instance meets the window's close button.
enum class CloseAnswer {
    NotMine,  // nothing to do with it
    Asked,    // it asks the player (or, asked already, ends the program)
    Later,    // busy changing room: the request waits for the next room
};
class Audio;
class Device;
class Random;
class Storage;

// One object of a room. Updates run in creation order, drawing by depth; a greater depth is
// drawn first, so it lies further back. Creation and destruction are safe at any point of a
// frame: an instance created during a frame is first updated on the next one, and a destroyed
// instance is gone for every query at once and freed at the end of the phase.
// Shared by an instance and every handle to it; the instance clears it when it goes away, so
// handles can be made at any time, even while the instance is being constructed.
struct InstanceLife {
    class Instance* instance = nullptr;
};

class Instance {
  public:
    Instance();
    virtual ~Instance();
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    // Per-frame update and drawing.
    virtual void step() {}
    virtual void draw() {}
    // Timer i has counted down to zero.
    virtual void onAlarm(int) {}

    // The touch, anywhere in the room, in view units.
    virtual void onTouchPressed(double, double) {}
    virtual void onTouchHeld(double, double) {}  // every frame while it is down
    virtual void onTouchReleased(double, double) {}
    // The same, only when the touch point lies strictly inside hitBox().
    virtual void onPressedOver(double, double) {}
    virtual void onHeldOver(double, double) {}
    virtual void onReleasedOver(double, double) {}
    // The rectangle for the "over" callbacks; by default the sprite's frame around its origin.
    virtual std::optional<Rect> hitBox() const;

    virtual void onKeyPressed(Key) {}
    virtual void onTextInput(std::string_view) {}
    // The input method's composition changed (empty: it ended); shown, never yet typed.
    virtual void onTextEditing(std::string_view) {}
    // The window's close button was pressed. When no instance takes it, nothing in the room can
    // be lost and the program ends.
    virtual CloseAnswer onCloseRequested() { return CloseAnswer::NotMine; }
    // True while a room change has been decided or the room is still fading in: touches and the
    // back key are then dropped, for every instance, so nothing acts behind the fade.
    virtual bool inputOnHold() const { return false; }

    double x = 0, y = 0;
    int depth = 0;
    // The picture used for the default hit box; many objects draw it too.
    SpriteId sprite = kNoSprite;
    // Survives room changes (the game-state record, the advertising controllers).
    bool persistent = false;
    // Per-instance timers: -1 idle, otherwise frames left until onAlarm.
    std::array<int, 4> alarm{-1, -1, -1, -1};

    void destroy();
    bool destroyed() const { return destroyed_; }
    // A frozen instance neither updates, draws nor receives input, but still exists.
    void freeze() { frozen_ = true; }
    void wake() { frozen_ = false; }
    bool frozen() const { return frozen_; }
    std::uint64_t id() const { return id_; }

    Runtime& runtime() const { return *runtime_; }
    const std::shared_ptr<InstanceLife>& life() const { return life_; }
    Graphics& gfx() const;
    Audio& audio() const;
    Device& device() const;
    Random& random() const;
    Storage& storage() const;

  private:
    friend class Runtime;
    Runtime* runtime_;
    std::uint64_t id_;
    std::shared_ptr<InstanceLife> life_;
    bool destroyed_ = false;
    bool frozen_ = false;
};

// A weak reference to an instance: it tells whether the instance still exists.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(T* instance) {  // NOLINT: handles are made from pointers everywhere
        if (instance) {
            life_ = instance->life();
            ptr_ = instance;
        }
    }
    Handle(T& instance) : Handle(&instance) {}
    template <class U>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

    T* get() const {
        return life_ && life_->instance && !life_->instance->destroyed() ? ptr_ : nullptr;
    }
    bool exists() const { return get() != nullptr; }
    explicit operator bool() const { return exists(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }
    bool operator==(const Handle& o) const { return get() == o.get(); }

  private:
    std::shared_ptr<InstanceLife> life_;
    T* ptr_ = nullptr;
};

}  // namespace platform
