#pragma once

#include "platform/input.h"

class dataManager;

// The development keys of a hardware keyboard: Enter steps through the desktop screen presets in
// every room; digits 0 to 8 toggle a city's licence in the business day and on the main screen;
// digits 1 to 9 pick the starting city on the title screen; the arrows move the grill and counter
// levels in the business day.
void serveDevelopmentKey(dataManager& data, platform::Key key);

// Gives the record its development keys.
void registerDevelopmentKeysDuty();
