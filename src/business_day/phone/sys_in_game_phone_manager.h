#pragma once

#include <array>

#include "platform/instance.h"

class sysInGame;
inline constexpr int kPhoneHomeApp = -1;
class guiInGamePhone;
class guiInGamePhoneScreen;
class guiInGamePopUpQuest;

// The pause menu of the business day: while the phone is up (enabled 1) the scene stands still,
// and at the day's end it shows the report.
class sysInGamePhoneManager : public platform::Instance {
  public:
    sysInGamePhoneManager();
    void step() override;
    void onKeyPressed(platform::Key key) override;
    void onTouchPressed(double x, double y) override;
    void onTouchReleased(double x, double y) override;
    // The window's close button raises the phone on its exit app; pressed again there, it ends.
    platform::CloseAnswer onCloseRequested() override;

    // The player has closed the report: the scene fades to black and the date moves on.
    void endDay();
    bool questPopUpOpen() const;

    int enabled = 0;
    int isFinished = 0;
    int menuState = -1;
    int isTouchedHome = 0;
    std::array<int, 2> exitButtonTouched{0, 0};
    std::array<int, 6> btnSettingState{0, 0, 0, 0, 0, 0};
    platform::Handle<guiInGamePhoneScreen> childGUI;
    platform::Handle<guiInGamePhone> childPhone;
    platform::Handle<sysInGame> parentsSystem;

  private:
    void onBackKey();
    bool backPressed_ = false;
    // Whether the touch now held was pressed on the open phone, and on which app.
    bool pressedOpen_ = false;
    int pressedApp_ = kPhoneHomeApp;
};

// What menuState names.
enum PhoneApp {
    kPhoneHome = -1,
    kPhoneIdCard = 0,
    kPhoneInventory,
    kPhoneReport,
    kPhoneCity,
    kPhoneExit,
    kPhoneSettings,
    kPhoneAppCount
};
