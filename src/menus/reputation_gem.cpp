/*
 * Draws one gem per city, choosing each frame from the city's stored reputation and the sprite's
 * own frame count. Without a data manager nothing is drawn.
 */
#include "menus/reputation_gem.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics.h"
#include "platform/runtime.h"
#include "state/data_manager.h"

namespace {

constexpr double kRowLeft = -40;
constexpr double kGemStep = 9;
constexpr double kRowUp = -27;

}  // namespace

int getReputationGemFrame(double reputation, int stages) {
    // With 5 stages, 59 gives floor(2.95) - 1 = 1 and 100 gives 4.
    const int frame = static_cast<int>(std::floor(reputation * stages / 100)) - 1;
    // The inner max keeps the bounds in order when stages is 0.
    return std::clamp(frame, 0, std::max(0, stages - 1));
}

void drawReputationGem(double x, double y) {
    const dataManager* data = findDataManager();
    if (!data) return;
    auto& g = platform::Runtime::current().gfx();
    const platform::SpriteId gem = g.sprite("sprMainPopUpReputationGaugeGem");
    const int stages = g.info(gem).frames;
    for (int city = 0; city < kCityCount; ++city)
        g.drawSprite(gem, getReputationGemFrame(data->reputation[city], stages),
                     x + kRowLeft + kGemStep * city, y + kRowUp);
}
