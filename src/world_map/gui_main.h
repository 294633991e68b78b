#pragma once

#include "platform/instance.h"

class sysMain;
class guiMainAlphaBlack;

// The main screen's HUD: the map with its markers and truck, the top and bottom bars, the quest
// and video icons, the dimming under open panels, the date and the money. It also runs the
// screen fade and counts the shown money toward the real amount.
class guiMain : public platform::Instance {
  public:
    guiMain();
    void step() override;
    void draw() override;
    // From the fade-in's start to its end, and from the business day's decision on.
    bool inputOnHold() const override;

    double alphaBlackSwitch = 100;
    double alphaBlackPopUp = 0;
    double tempCurrency = 0;
    double postCurrency = 0;
    int bannerHeight = 0;
    platform::Handle<guiMainAlphaBlack> childAlphaBlack;
    platform::Handle<sysMain> parentsSystem;

  private:
    void drawMapAndBars() const;
    void drawQuestIcons() const;
    void drawTopBarTexts() const;

    platform::SpriteId worldMap_, topBar_, button32_, buttonSave_;
    platform::SpriteId iconMainQuest_, iconSubQuest_, iconCompleted_, barQuest_, iconVideo_;
};

// The black cover over the whole room at the HUD's fade opacity, above everything else.
class guiMainAlphaBlack : public platform::Instance {
  public:
    guiMainAlphaBlack();
    void draw() override;
    platform::Handle<guiMain> parentsSystem;
};

// One frame of the money count: the shown amount moves toward the real one by a twentieth of
// the distance from where the count started, and lands exactly on it.
void countCurrency(double& shown, double& startedFrom, double money);
