#include "business_day/counter/draw_food_count.h"

#include <string>

#include "platform/graphics.h"
#include "platform/runtime.h"
#include "state/data_manager.h"

namespace {

// The dark count window under each food box, less its outline.
constexpr double kCountWidth = 11;

}  // namespace

void drawFoodCount(double x, double y, int kind) {
    const dataManager* data = findDataManager();
    if (!data || kind < 0 || kind >= kFoodKindCount) return;
    platform::Graphics& gfx = platform::Runtime::current().gfx();
    const std::string count = std::to_string(data->foodSupply[kind]);
    const double cx = x + 9, cy = y - 13;
    // Three-digit stocks are drawn a little smaller, so they stay inside the count window.
    const double width = gfx.textWidth(platform::Font::Tiny, count);
    platform::TextStyle style{.halign = platform::HAlign::Center,
                              .valign = platform::VAlign::Middle,
                              .color = platform::kBlack,
                              .scale = width > kCountWidth ? kCountWidth / width : 1};
    constexpr double kOutline[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& offset : kOutline)
        gfx.drawText(platform::Font::Tiny, cx + offset[0], cy + offset[1], count, style);
    style.color = platform::kWhite;
    gfx.drawText(platform::Font::Tiny, cx, cy, count, style);
}
