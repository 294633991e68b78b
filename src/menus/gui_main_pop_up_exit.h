#pragma once

#include <array>

#include "menus/gui_main_pop_up.h"
#include "platform/sprite_catalog.h"

// Leaving the game without saving, opened by the back key.
class guiMainPopUpExit : public guiMainPopUp {
  public:
    guiMainPopUpExit();
    bool isBuilt() const override { return true; }

    // What the exit button does: the program ends (on Android, back to the last save).
    void leaveGame();

    // 0 exit, 1 cancel.
    std::array<int, 2> btnState{};

  protected:
    void pressWhileOpen(double x, double y) override;
    void releaseWhileOpen(double x, double y) override;
    void drawWhileOpen() override;

  private:
    platform::SpriteId panel_, button_;
};
