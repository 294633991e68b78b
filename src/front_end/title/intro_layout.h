#pragma once

#include "platform/geometry.h"

// Shared measures of the title screen.

// Half the room's width and height, each rounded to a whole unit.
double introCentreX();
double introCentreY();
// The city the title shows: the record's current one, kept within the nine cities.
int introCity();
// A rectangle given from a centre point, placed around that point.
platform::Rect rectAround(const platform::Rect& fromCentre, double cx, double cy);
