#pragma once

#include <string>

// Sizes of one desktop screen mode: the view (and room) in units, the window in pixels.
struct ScreenPreset {
    int viewWidth, viewHeight;
    int windowWidth, windowHeight;
};

// The mode that each room's set-up applies for a windowStatus of 0 to 3.
const ScreenPreset& roomPresetFor(int windowStatus);
// The mode that the Enter development key applies once windowStatus has advanced to this value.
const ScreenPreset& enterKeyPresetFor(int windowStatus);
// The view height of a phone display: 160 units wide, the height following its aspect.
int viewHeightForDisplay(int displayWidth, int displayHeight);

// Sets view, room, drawing surface and window for the room being entered.
void setScreenResolution();
// The same for the splash, before the game-state record exists: always the default mode.
void setScreenResolutionSplash();
// Applies a preset at once (the Enter development key).
void applyScreenPreset(const ScreenPreset& preset);
// The display language of the very first run, from the system's language code.
int systemLanguage();
int languageForSystemCode(const std::string& code);
