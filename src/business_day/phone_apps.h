#pragma once

#include <string>

#include "business_day/phone_sprites.h"
#include "platform/geometry.h"

namespace platform {
class Graphics;
}
class dataManager;
class sysInGame;
class sysInGamePhoneManager;
class sysInGameStatisticsManager;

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
void releasePhoneExitApp(sysInGamePhoneManager& m);
void pressPhoneSettingsApp(sysInGamePhoneManager& m, const PhoneTouch& t);
void releasePhoneSettingsApp(sysInGamePhoneManager& m, const PhoneTouch& t);

// Shared pieces of the apps: the current city (0 to 8), its name over its reputation gauge,
// and a figure right-aligned at (x, y).
int phoneCity(const dataManager& data);
void drawPhoneCityNameAndGauge(const PhoneScreenView& v, double x, double y);
void drawPhoneFigure(const PhoneScreenView& v, double x, double y, const std::string& text,
                     platform::Color color);
