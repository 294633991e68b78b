#pragma once

#include "business_day/phone/phone_sprites.h"
#include "tutorials/first_day/tutorial_in_game_lesson.h"

// The two lessons of the first business day. While the opening one exists the clock and the
// customers wait; the closing one waits frozen until the day's end wakes it.

// The opening lesson: the mentor shows the phone and its sales app, then a first guest orders a
// skewer of Sausage, Meat, Mushroom and Paprika with the second sauce, and the player makes it.
// It hands the guest over to the street, leaves the closing lesson frozen, and goes.
class tutorialInGameBegin : public tutorialInGameLesson {
  public:
    tutorialInGameBegin();
    void step() override;
    void draw() override;

  protected:
    int lastLine() const override { return kOpeningLastLine; }
    void skipLesson() override;
    const InGameStep* waitingStep() const override;
    bool readyFor(const InGameStep& s) const override;
    bool skewerOnGrill() const override;
    void packed() override;
    std::string holderClock() const override;

  private:
    void stepScene();
    void handOver();
    void finish();
    void drawTutorialInGameBeginSkewer();
    void drawPhone() const;
    void drawConversation() const;

    PhoneSprites phoneSprites_;
};

// The closing lesson: at closing time the sausage maker of St.Chauvalis comes for a last skewer
// of two Sausages, Paprika and Mushroom with the first sauce, and offers the first sub quest,
// which the mentor explains and the player accepts. It completes main quest 1.
class tutorialInGameEnd : public tutorialInGameLesson {
  public:
    tutorialInGameEnd();
    void step() override;
    void draw() override;

    int btnState = 0;

  protected:
    int lastLine() const override { return kClosingLastLine; }
    void linePassed(int line) override;
    bool mayPassLine() const override;
    bool stepsOnLockPass() const override { return true; }
    void pressDuringConversation(double x, double y) override;
    void skipLesson() override;
    const InGameStep* waitingStep() const override;
    bool skewerOnGrill() const override;
    void packed() override;
    std::string holderClock() const override;

  private:
    void stepScene();
    void drawTutorialInGameEndSkewer();
    void drawConversation() const;
    void drawQuestPanel() const;
};

// The guests' figures: the first guest is one of Chillwood's own people, who walks on as a real
// passer-by after the lesson; the sausage maker has his own.
void drawCustomerTutorialInGameBegin(int direction, double frame, double x, double y);
void drawCustomerTutorialInGameEnd(int direction, double frame, double x, double y);
// The portrait of a closing-lesson line's speaker: the sausage maker's store portrait or the
// mentor on the right, the player on the left.
void drawTutorialInGameSpeakerSprite(int line, int genderFrame);
