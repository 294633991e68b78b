#pragma once

#include "tutorials/tutorial_counter_lesson.h"

struct StoryStep;

// How the player met Tarrowmere: late at night the player walks past the mentor's truck, orders
// a skewer and ends up cooking it on the mentor's counter. The first skewer gets the wrong sauce
// and is thrown away, the second is served; then the mentor hands over the truck. It leaves the
// player 564 money and leads to the main-screen lesson.
class tutorialStory : public tutorialCounterLesson {
  public:
    tutorialStory();
    void step() override;
    void draw() override;

  protected:
    std::string lineText(int line) const override;
    int lastLine() const override;
    bool isLockPoint(int line) const override;
    void linePassed(int line) override;
    void pressStep(double x, double y) override;
    void releaseStep(double x, double y) override;
    void skipLesson() override;

  private:
    void stepScene();
    void actOn(const StoryStep& step);
    bool cardIsDown() const;
    bool lyingOnGrill() const;
    void drawSkewer() const;
    void drawPointers() const;
    void drawConversation() const;

    bool leaving_ = false;
};
