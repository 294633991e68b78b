#pragma once

#include <array>
#include <deque>
#include <vector>

#include "platform/input.h"
#include "platform/instance.h"

class guiInGameManager;
class objInGameSkewer;

// The built-in player of the business day, for the demo mode and long test runs. It looks at
// the order cards and the counter and answers with the touches a person would make: taps on
// the boxes, a drag to a free grill, a tap on a bottle and then on the skewer, and a drag to
// the packing box once the gauge is at its best point. A stick nobody wants goes to the trash
// can, and a quest offer is accepted. It never touches the objects' fields; its touches go through
// the runtime like real input.
class autoplayPlayer : public platform::Instance {
  public:
    autoplayPlayer();

    // The touches for the coming frame, decided from the scene as it stands between frames.
    platform::FrameInput nextInput();
    // Adds them to what the devices delivered for the coming frame.
    void appendInput(platform::FrameInput& input);

    // Frames the player waits after each gesture, as a person glances at the next thing.
    int thinkFrames = 3;
    // Units the finger travels per frame while dragging.
    double dragSpeed = 12;

  private:
    struct Point {
        double x, y;
    };
    using Touches = std::vector<platform::TouchEvent>;

    void plan(guiInGameManager& gui);
    void answerQuestOffer();
    void tap(Point at);
    void drag(Point from, Point to);
    static Point centre(const platform::Instance& object);
    static Point grip(const objInGameSkewer& skewer);

    std::deque<Touches> queued_;
};

// Whether the business day should bring the built-in player along.
void setAutoplayRequested(bool requested);
bool autoplayRequested();
