#include "business_day/scenery/gui_in_game_status_bar.h"

#include <cmath>
#include <string>

#include "business_day/depths.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "state/data_manager.h"
#include "text/bar_text_rows.h"
#include "text/calendar_names.h"

namespace {

// A change of money is shown over this many frames.
constexpr double kCountFrames = 20;
// Twenty additions of a twentieth can land a hair short of the target; that still counts as
// arrived, so the count takes exactly twenty frames.
constexpr double kArrived = 1e-9;
constexpr double kDateX = 1;
constexpr double kMoneyRightMargin = 14;
constexpr double kSecondStripOffset = 90;

}  // namespace

guiInGameStatusBar::guiInGameStatusBar() {
    depth = depth::kStatusBar;
    sprite = gfx().sprite("sprInGameGUIStatusBar");
    if (const dataManager* data = findDataManager()) tempCurrency = postCurrency = data->currency;
}

void guiInGameStatusBar::step() {
    const dataManager* data = findDataManager();
    if (!data) return;
    const double target = data->currency;
    if (tempCurrency == target) return;
    const double stepSize = (target - postCurrency) / kCountFrames;
    tempCurrency += stepSize;
    const double left = (target - tempCurrency) * (stepSize >= 0 ? 1 : -1);
    if (stepSize == 0 || left <= kArrived) tempCurrency = postCurrency = target;
}

void guiInGameStatusBar::draw() {
    const double w = runtime().roomWidth();
    // The strip is drawn from the left edge and again ending at the right one, so it spans
    // either view width.
    gfx().drawSprite(sprite, 0, 0, 0);
    gfx().drawSprite(sprite, 0, w - kSecondStripOffset, 0);
    const dataManager* data = findDataManager();
    if (!data) return;
    gfx().drawText(platform::Font::Tiny, kDateX, kStatusBarTextY,
                   getDateLine(data->language, data->year, data->month, data->day),
                   {.color = platform::kWhite});
    gfx().drawText(platform::Font::Tiny, w - kMoneyRightMargin, kStatusBarTextY,
                   std::to_string(std::lround(std::fabs(tempCurrency))),
                   {.halign = platform::HAlign::Right, .color = platform::kWhite});
}
