#pragma once

#include <array>

#include "tutorials/tutorial_lesson.h"

struct MainStep;

// Tarrowmere walks the player through the main screen on an imitation of it: the bottom bar's
// panels, the journal, the settings, a licence, a journey, the market and the first quest. The
// lesson makes the game's first real moves: the grill part's upgrade, Chillwood's licence, the
// drive there, eight Mushrooms and the mentor's pocket money. It ends by starting the first
// business day with the opening first-day lesson.
class tutorialMain : public tutorialLesson {
  public:
    tutorialMain();
    void step() override;
    void draw() override;

    int bannerHeight = 0;
    int btnState = 0;
    int resourceTimer = 0;
    int resourceAmmount = 0;
    // Whether the save step's write worked; its panel tells the player either way.
    int saveSucceeded = 1;
    double playerX = 0, playerY = 0;
    double playerMoveTimer = 0;
    int playerCurNode = 0;
    int playerArrivalTime = 0;
    std::array<int, 3> playerDestPoint{};

  protected:
    LessonGeometry geometry() const override;
    std::string lineText(int line) const override;
    int lastLine() const override;
    bool isLockPoint(int line) const override;
    void linePassed(int line) override;
    void pressStep(double x, double y) override;
    void releaseStep(double x, double y) override;
    void skipLesson() override;
    void forgetPress() override;
    platform::Rect skipButtonArea() const override;

  private:
    void stepScene();
    void drive();
    void holdPlus();
    void actOn(const MainStep& s);
    // The line typed while the conversation is off: the market keeper's greeting in the store,
    // the mentor's quest line on the quest panel; empty in other steps.
    std::string sideLine() const;
    void drawScreen() const;
    void drawSideDialogue() const;
    void drawPointers() const;

    bool leaving_ = false;
    bool outcomeSaved_ = false;
};

// The imitated panel of a main-screen lesson step, with the waited-for button in frame
// `buttonState` and the Mushrooms chosen so far.
void drawTutorialMainPopUp(int step, int buttonState, int amount, int saveSucceeded = 1);
