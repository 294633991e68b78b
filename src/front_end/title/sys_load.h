#pragma once

#include <array>

#include "platform/geometry.h"
#include "platform/instance.h"

class sysIntro;

// The load panel: a phone that slides up over the title. Its save tab sums up the save with
// Load and Delete, or offers a new game when there is none; its settings tab holds the volumes,
// the language and the developer's page. Choosing a game fades to black and leaves the room.
class sysLoad : public platform::Instance {
  public:
    sysLoad();
    void step() override;
    void draw() override;
    void onTouchPressed(double x, double y) override;
    void onTouchReleased(double x, double y) override;
    void onKeyPressed(platform::Key key) override;

    // The panel's centre: half the room's width, and tempY below half its height.
    double centreX() const;
    double centreY() const;
    // Where the panel comes to rest: a quarter of the banner strip below the screen's centre.
    double restOffset() const;
    bool atRest() const { return tempY <= restOffset(); }

    int enabled = 0;
    double tempY = 0;
    int isTouchedHome = 0;
    int tabState = 0;  // 0 save tab, 1 settings tab
    int isPressedNewGame = 0;
    int isPressedLoad = 0;
    int isPressedDelete = 0;
    int isPressedExit = 0;
    // 0 music down, 1 music up, 2 sound down, 3 sound up, 4 developer page (press flags);
    // 5 the highlighted language.
    std::array<int, 6> btnSettingState{};
    int newGameLoading = 0;
    double alphaBlack = 0;
    int bannerHeight = 0;
    platform::Handle<sysIntro> parentsSystem;

  private:
    bool takesTouches() const;
    // Whether the touch now held was pressed while the panel took touches.
    bool pressTaken_ = false;
    bool saveEmpty() const;
    void clearPressFlags();
    // The rectangles of the image-sized buttons, as drawn.
    platform::Rect drawnRect(platform::SpriteId id, double x, double y) const;

    void pressSaveTab(double x, double y);
    void releaseSaveTab();
    void drawSaveTab() const;
    // The settings tab, in its own file.
    void pressSettingsTab(double x, double y);
    void releaseSettingsTab(double x, double y);
    void drawSettingsTab() const;

    platform::SpriteId phone_, layout_, buttonNewGame_, buttonLoad_, buttonDelete_, portrait_,
        iconGender_, iconPosition_, tab_, buttonExit_;
    platform::SpriteId gaugeShadow_, iconVolume_, gaugeBase_, gaugeButton_, gaugeCell_, buttonLong_,
        iconLanguage_, languageOutline_;
};
