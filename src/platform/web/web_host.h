#pragma once

#include <memory>

#include "platform/host.h"

namespace platform {

// The browser back end. The page's event handlers hand their input over through the
// functions below; the page's animation-frame callback runs the game's frames.
class WebHost : public Host {
  public:
    virtual void pushTouch(TouchPhase phase, double canvasX, double canvasY) = 0;
    virtual void pushKey(Key key) = 0;
    virtual void pushText(const char* utf8) = 0;
    // Whether the next frame is shown; frames only caught up on are run but not drawn.
    virtual void setFrameShown(bool shown) = 0;
    // One frame's spare work (rendering the next sound); false once there is none left.
    virtual bool idleWork() = 0;
};

std::unique_ptr<WebHost> makeWebHost(const HostConfig& config);

}  // namespace platform
