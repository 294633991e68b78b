#pragma once

#include <string>

#include "business_day/phone/phone_sprites.h"
#include "platform/geometry.h"
#include "platform/graphics.h"
class dataManager;
class sysInGame;
class sysInGamePhoneManager;
class sysInGameStatisticsManager;

// A place on the phone screen, measured from its centre.
struct PhoneOffset {
    double x, y;
};

// Everything an app needs to draw itself on the phone screen.
struct PhoneScreenView {
    platform::Graphics& g;
    const PhoneSprites& sprites;
    const sysInGamePhoneManager& manager;
    const dataManager& data;
    const sysInGameStatisticsManager* stats;  // the day's figures; none outside a business day
    const sysInGame* controller;              // for the clock
    double sx, sy;                            // the screen's centre as it stands now
    double restX, restY;                      // and at rest
    double veil;                              // opacity of the black veil over the scene
};

// A touch on the phone screen, with the screen's centre as it stands and at rest.
struct PhoneTouch {
    double x, y;
    double sx, sy;
    double restX, restY;
    const PhoneSprites& sprites;  // the controls take their pictures' sizes
};

void drawPhoneHomeScreen(const PhoneScreenView& v);
void drawPhoneIdCardApp(const PhoneScreenView& v);
void drawPhoneInventoryApp(const PhoneScreenView& v);
void drawPhoneReportApp(const PhoneScreenView& v);
void drawPhoneCityApp(const PhoneScreenView& v);
void drawPhoneExitApp(const PhoneScreenView& v);
void drawPhoneSettingsApp(const PhoneScreenView& v);

// The app whose home-screen icon lies under the touch, or -1.
int phoneAppAt(const PhoneTouch& t);

void pressPhoneExitApp(sysInGamePhoneManager& m, const PhoneTouch& t);
// The exit app's yes: the program ends (on Android, back to the last save).
void leavePhoneGame(sysInGamePhoneManager& m);
void releasePhoneExitApp(sysInGamePhoneManager& m);
void pressPhoneSettingsApp(sysInGamePhoneManager& m, const PhoneTouch& t);
void releasePhoneSettingsApp(sysInGamePhoneManager& m, const PhoneTouch& t);

// Shared pieces of the apps: the current city (0 to 8); its name with its top left at (x, y) over
// its reputation gauge, 13 below; a figure right-aligned at x and centred on y; and tiny text with
// its top left at (x, y), made smaller where it would run past maxWidth.
int phoneCity(const dataManager& data);
void drawPhoneCityNameAndGauge(const PhoneScreenView& v, double x, double y);
void drawPhoneFigure(const PhoneScreenView& v, double x, double y, const std::string& text,
                     platform::Color color);
void drawPhoneTinyFitting(const PhoneScreenView& v, double x, double y, const std::string& text,
                          double maxWidth, platform::TextStyle style);
