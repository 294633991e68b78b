#include "ads/banner_height.h"

#include <cmath>

#include "platform/runtime.h"

int smartBannerHeightFor(double density, double viewHeight, int displayHeight) {
    if (displayHeight <= 0) return 0;
    if (density <= 0) density = 1;
    // View units per density-independent pixel.
    const double unitsPerDp = density * viewHeight / displayHeight;
    // The adaptive banner's height follows the screen's height in density-independent pixels,
    // not its density: 32 dp up to 400 dp, 50 dp up to 720 dp, 90 dp on taller screens. Read by
    // the density, a small desktop window got a strip that hid the screens' headings, and a
    // phone one too low for the banner.
    const double screenDp = displayHeight / density;
    const double bannerDp = screenDp <= 400 ? 32 : screenDp <= 720 ? 50 : 90;
    return static_cast<int>(std::lround(bannerDp * unitsPerDp));
}

int getSmartBannerHeight() {
    auto& rt = platform::Runtime::current();
    return smartBannerHeightFor(rt.device().density(), rt.roomHeight(),
                                rt.device().displayHeight());
}
