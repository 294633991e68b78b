#pragma once

#include "front_end/title/gui_intro_pop_up.h"

// "Are you sure want to exit?": ends the program, or on Android goes to the background and
// comes back through the splash with the last save.
class guiIntroPopUpExit : public guiIntroPopUp {
  public:
    guiIntroPopUpExit();
    // Yes: the program ends, or on Android the game goes to the background.
    void leaveGame();

  protected:
    void confirm() override;
};
