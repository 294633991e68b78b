#include "ads/original_banner.h"

#include "ads/banner_height.h"
#include "ads/banner_rooms.h"
#include "platform/graphics.h"
#include "platform/runtime.h"

namespace {

constexpr double kStripWidth = 160;
// In front of everything, fades included, as the service's banner lies over the whole game.
constexpr int kHouseBannerDepth = -5000;

}  // namespace

originalBanner::originalBanner() : picture_(gfx().sprite("sprAdBannerEx")) {
    persistent = true;
    depth = kHouseBannerDepth;
}

void originalBanner::draw() {
    if (!checkRoomAdBanner(runtime().roomName())) return;
    auto& g = gfx();
    const double width = g.spriteWidth(picture_), height = g.spriteHeight(picture_);
    if (width <= 0 || height <= 0) return;
    g.drawSprite(picture_, 0, 0, 0,
                 {.xscale = kStripWidth / width, .yscale = getSmartBannerHeight() / height});
}
