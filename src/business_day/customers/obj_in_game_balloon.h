#pragma once

#include "platform/instance.h"

class objInGamePerson;

// What a balloon says. Kept apart from the sprite, because each picture has its own ending.
enum class BalloonPicture { None, Find, Green, Yellow, Red, Annoying, Heart, Quest, Blue };

// The speech balloon over a person: noticing the truck, the order, growing displeasure, the
// heart of a served customer, the quest offer and its answer.
class objInGameBalloon : public platform::Instance {
  public:
    objInGameBalloon();
    void step() override;
    void draw() override;

    // Changes the picture and starts its counter again.
    void setPicture(BalloonPicture next);
    BalloonPicture picture() const { return picture_; }

    platform::Handle<objInGamePerson> parentsPerson;
    double animIndex = 0;
    int inInterruption = 0;

    static constexpr double kHeightAbovePerson = 28;

  private:
    BalloonPicture picture_ = BalloonPicture::None;
    // While the phone is up the counter is shown as it stands, without the hold on the last
    // frame.
    bool showRawCounter_ = false;
};
