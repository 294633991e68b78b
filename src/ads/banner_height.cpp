#include "ads/banner_height.h"

#include <cmath>

#include "platform/runtime.h"

int smartBannerHeightFor(double density, double viewHeight, int displayHeight) {
    if (displayHeight <= 0) return 0;
    const double dpi = density * 160;
    // View units per density-independent pixel.
    const double unitsPerDp = density * viewHeight / displayHeight;
    // The service's adaptive banner: 90 dp on low-density screens, less on denser ones.
    const double bannerDp = dpi <= 400 ? 90 : dpi <= 720 ? 50 : 32;
    return static_cast<int>(std::lround(bannerDp * unitsPerDp));
}

int getSmartBannerHeight() {
    auto& rt = platform::Runtime::current();
    return smartBannerHeightFor(rt.device().density(), rt.roomHeight(),
                                rt.device().displayHeight());
}
