#pragma once

#include "menus/gui_main_pop_up.h"

// The money a quest or a video has just paid; the money is added by whoever opens it.
class guiMainPopUpReward : public guiMainPopUp {
  public:
    guiMainPopUpReward();
    bool isBuilt() const override { return true; }

    // Opens the panel with the amount; the map stays covered until its button is pressed.
    void showReward(int amount);

    // The amount shown.
    int reward = 0;
    int btnState = 0;

  protected:
    void pressWhileOpen(double x, double y) override;
    void releaseWhileOpen(double x, double y) override;
    void drawWhileOpen() override;

  private:
    platform::SpriteId panel_, button_;
};
