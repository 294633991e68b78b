#pragma once

#include <array>
#include <string_view>

#include "platform/sprite_catalog.h"
#include "tutorials/lesson_night_layer.h"
#include "tutorials/tutorial_lesson.h"

// The pictures of the imitated business-day counter, looked up once per lesson.
struct CounterSceneSprites {
    platform::SpriteId scene, lanternLeft, lanternRight, truck, fence;
    platform::SpriteId listOutline, list, topBar, phone, statusBar;
    platform::SpriteId trashCan, packing, sauce, sauceOutline;
    platform::SpriteId gaugeBase, gaugeGreen, grill;

    static CounterSceneSprites load(const platform::Graphics& g);
};

// The lessons that play at the business-day counter (the story and the two first-day lessons):
// a figure walks up to the truck, an order card comes down, and the player builds a skewer on
// an imitation of the counter, tapping boxes and dragging the skewer from the board to a grill
// and on.
class tutorialCounterLesson : public tutorialLesson {
  public:
    void onTouchHeld(double x, double y) override;

  protected:
    void forgetPress() override { skewerTouched = 0; }

  public:
    double listY = -32;
    double playerX = 0, playerY = 0;
    int playerDirection = 3;
    double playerImageIndex = 0;
    int balloonState = 0;
    double balloonImageIndex = 0;
    platform::SpriteId balloonSpriteIndex = platform::kNoSprite;
    double skewerX = 4, skewerY = 0;
    int skewerTouched = 0;
    double skewerGauge = 0;
    std::array<int, 4> isSelected{};
    // Frames the red cross over the packing box still shows after a refused skewer.
    int refusedCount = 0;

  protected:
    tutorialCounterLesson();
    // The figure at its entry point and the skewer on the board, once the room has its size.
    void placeInRoom();

    // One frame of walking by (dx, dy), the walking picture moving on.
    void walk(double dx, double dy);
    void showBalloon(std::string_view picture);
    void hideBalloon();
    // The balloon's picture: its counter while it pops open, then its resting frame.
    int balloonFrame() const;

    // A drag: a press inside `grab` picks the skewer up; the next release drops it, true when
    // inside `drop`. A skewer dropped elsewhere goes back to its resting place.
    void grabSkewer(const LessonArea& grab, double x, double y);
    bool dropSkewer(const LessonArea& drop, double x, double y);
    void restOnBoard();
    void restOnGrill();
    // The packing box turns the skewer away with its red cross, as the real one does; the
    // cross counts down every frame, the conversation's too.
    void showRefusal();
    void countRefusal();

    // Drawing, back to front.
    void drawStreetBack(int truckFrame) const;
    void drawStreetFront(int fenceFrame) const;
    void drawBalloon() const;
    void drawNight(int minuteOfDay, int city);
    // The order card's outline, the top bar, the phone holder at (W, phoneY) with its clock, and
    // the card with the ordered skewer.
    void drawCounterTop(double phoneY, std::string_view clock, const std::array<int, 4>& order,
                        int orderSauce) const;
    // Trash can, packing box, the counter picture, nine food counts from x = c + countsLeft
    // (every box showing the stock of `countKind`, or its own kind when -1) and the bottles.
    void drawCounterBottom(platform::SpriteId counter, double countsLeft, int countKind) const;
    // The lesson's skewer at (skewerX, skewerY): the pieces taken so far (-1 not yet), its
    // sauce, and once on the grill the cooking tint and the gauge.
    void drawLessonSkewer(const std::array<int, 4>& pieces, int sauce, bool cooking) const;
    void drawStatusBar() const;

    CounterSceneSprites sprites_;
    LessonNightLayer night_;
};
