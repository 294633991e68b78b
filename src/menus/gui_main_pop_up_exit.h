#pragma once

#include <array>

#include "menus/gui_main_pop_up.h"
#include "platform/sprite_catalog.h"

// Leaving the game without saving, opened by the back key.
class guiMainPopUpExit : public guiMainPopUp {
  public:
    guiMainPopUpExit();
    bool isBuilt() const override { return true; }

    // 0 exit, 1 cancel.
    std::array<int, 2> btnState{};

  protected:
    void pressWhileOpen(double x, double y) override;
    void releaseWhileOpen(double x, double y) override;
    void drawWhileOpen() override;

  private:
    void leaveGame();

    platform::SpriteId panel_, button_;
};
