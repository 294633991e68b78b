#pragma once

#include <span>
#include <string>

#include "tutorials/first_day/tutorial_in_game_script.h"
#include "tutorials/tutorial_counter_lesson.h"

class sysInGameStatisticsManager;

// What the two first-day lessons share. Each draws its own imitation of the business-day screen
// over the real one, which stands still meanwhile: the street with its guest, the order card,
// the phone holder, the counter with the real stock, and the status bar. A guest walks up,
// orders, and the player builds the skewer through the steps of the lesson's table.
class tutorialInGameLesson : public tutorialCounterLesson {
  public:
    double btnSkipX = 0;
    double phoneY = 8;
    double phoneScreenY = 0;

  protected:
    tutorialInGameLesson();

    std::string lineText(int line) const override;
    bool isLockPoint(int line) const override;
    bool acceptsTouches() const override { return alphaBlack <= 0; }
    platform::Rect skipButtonArea() const override;
    void pressStep(double x, double y) override;
    void releaseStep(double x, double y) override;

    // The step the lesson waits on now, if it waits for a touch.
    virtual const InGameStep* waitingStep() const = 0;
    // Whether the waiting step may take its touch yet (the card must be down, say).
    virtual bool readyFor(const InGameStep&) const { return true; }
    // Where the skewer rests in this step when nobody holds it.
    virtual bool skewerOnGrill() const = 0;
    // The guest's balloon once the skewer is packed.
    virtual void packed() = 0;
    // The order shown on the card and the clock on the phone holder.
    virtual std::string holderClock() const = 0;

    // The guest walks in along the street until it notices the truck, then its found balloon
    // plays; true once it has.
    bool walkInAndNotice();
    // The guest steps up to the counter and orders; true once it stands there.
    bool walkToCounter();
    // The order and heart balloons play on by themselves, through the conversation too; the
    // found and quest balloons are timed by their steps.
    void playBalloon();
    // The skewer back at its resting place unless it is being dragged.
    void restSkewer();
    // The order card and the skip tab slide in and out.
    void slideCardDown();
    void slideCardUp();
    void slideSkipIn();
    void slideSkipOut();
    bool cardIsDown() const;
    // The guest leaves with the skewer: the money and the day's figures.
    void payForSkewer();
    sysInGameStatisticsManager* statistics() const;
    // Gives the sausage maker's quest to the first sub-quest slot if it is free.
    static void giveClosingSubQuest();

    using GuestDrawing = void (*)(int direction, double frame, double x, double y);
    void drawImitation(GuestDrawing drawGuest, const std::array<int, 4>& order, int orderSauce,
                       const std::array<int, 4>& pieces, int sauce, bool cooking, bool night);
    void drawPointers(std::span<const LessonPointer> pointers, int key) const;
    void drawSkipAndCover() const;

  private:
    void actOn(const InGameStep& s);
};
