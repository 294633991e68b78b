#pragma once

#include <array>

#include "menus/gui_main_pop_up.h"
#include "platform/sprite_catalog.h"

// Music and sound volumes, the language and the developer's page. Every change is on disk at
// once, and the file is written again when the panel closes.
class guiMainPopUpSetting : public guiMainPopUp {
  public:
    guiMainPopUpSetting();
    bool isBuilt() const override { return true; }

    // The two buttons at the bottom; both close the panel.
    std::array<int, 2> btnState{};
    // 0 music down, 1 music up, 2 sound down, 3 sound up, 4 developer page; 5 the language
    // shown as selected.
    std::array<int, 6> btnSettingState{};

  protected:
    void pressWhileOpen(double x, double y) override;
    void releaseWhileOpen(double x, double y) override;
    void drawWhileOpen() override;

  private:
    void close();
    void openDeveloperPage();
    void selectLanguage(int language);

    platform::SpriteId panel_, button_, iconVolume_, gaugeBase_, gaugeButton_, gaugeCell_,
        buttonLong_, iconLanguage_, languageOutline_;
};
