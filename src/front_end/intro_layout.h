#pragma once

// Shared measures of the title screen.

// Half the room's width and height, each rounded to a whole unit.
double introCentreX();
double introCentreY();
// The city the title shows: the record's current one, kept within the nine cities.
int introCity();
