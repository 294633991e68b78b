#pragma once

// A city's reputation (0 to 100) as a bar from (x, y): style 0 the narrow gauge of the journal,
// any other style the wide one of the destination panel and the phone.
void drawReputationGauge(int style, double value, double x, double y);
