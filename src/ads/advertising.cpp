/*
 * Looks up each controller by type in the current runtime and creates it only when absent, so
 * repeated calls add nothing.
 */
#include "ads/advertising.h"

#include "ads/ad_banner_manager.h"
#include "ads/ad_video_manager.h"
#include "platform/runtime.h"

void ensureAdvertising() {
    auto& rt = platform::Runtime::current();
    if (!rt.exists<adBannerManager>()) rt.create<adBannerManager>();
    if (!rt.exists<adVideoManager>()) rt.create<adVideoManager>();
}
