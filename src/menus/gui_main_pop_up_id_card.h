#pragma once

#include "menus/gui_main_pop_up.h"

// The player's card: name and portrait, opened from the bottom bar.
class guiMainPopUpIDCard : public guiMainPopUp {
  public:
    guiMainPopUpIDCard();
    bool isBuilt() const override { return true; }

    // The portrait and gender mark follow the truck's picture: 0 male, 1 female.
    int portraitFrame() const;

    // The close button.
    int btnState = 0;

  protected:
    void pressWhileOpen(double x, double y) override;
    void releaseWhileOpen(double x, double y) override;
    void drawWhileOpen() override;

  private:
    platform::SpriteId card_, button_, portrait_, gender_, place_;
};
