#pragma once

#include "front_end/title/gui_intro_pop_up.h"

// "Are you sure want to delete save file?": removes the save and puts the new-game values into
// the record; the panel then offers a new game.
class guiIntroPopUpDelete : public guiIntroPopUp {
  public:
    guiIntroPopUpDelete();

  protected:
    void confirm() override;
};
