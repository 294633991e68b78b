#pragma once

#include <string_view>

#include "menus/gui_main_pop_up.h"

// Tells the player that the save button has written the game, or that it could not.
class guiMainPopUpSave : public guiMainPopUp {
  public:
    guiMainPopUpSave();
    bool isBuilt() const override { return true; }

    // The one button, which closes the panel.
    int btnState = 0;
    // 1 when the last press of the save button wrote the file, 0 when writing failed.
    int saveSucceeded = 1;

  protected:
    void pressWhileOpen(double x, double y) override;
    void releaseWhileOpen(double x, double y) override;
    void drawWhileOpen() override;

  private:
    platform::SpriteId panel_, button_;
};

// The panel's message for the current language and the outcome of the save.
std::string_view getSaveMessage(int language, int saveSucceeded);
