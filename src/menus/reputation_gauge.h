#pragma once

// Style 0 is the narrow gauge of the journal; any other style the wide one of the destination
// panel and the phone.
inline constexpr int kReputationGaugeNarrow = 0;
inline constexpr int kReputationGaugeWide = 1;

// The bar's length in units for a reputation of 0 to 100; the bar is drawn only from 1 on.
double getReputationGaugeLength(int style, double value);
// Draws the bar from its left end at (x, y): end, stretched middle, end.
void drawReputationGauge(int style, double value, double x, double y);
