#pragma once

// The height of the advertising strip at the top of the banner rooms, in view units. Measures
// the view, so it must be asked after the room's screen set-up.
int getSmartBannerHeight();
// The same from the display's density (pixels per inch / 160), the view height in units and the
// display height in pixels.
int smartBannerHeightFor(double density, double viewHeight, int displayHeight);
