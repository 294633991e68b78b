#pragma once

// Writes the stock of a food kind in the tiny font, white with a black outline, centred at
// (x + 9, y - 13): the count plate of a food box standing at (x, y).
void drawFoodCount(double x, double y, int kind);
