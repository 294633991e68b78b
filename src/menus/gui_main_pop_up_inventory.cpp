/*
 * Draws the stock count of each food kind on a three-column grid, with the weight limit above, and
 * closes through one button. The press arms btnState and the release closes the panel, wherever
 * the touch ends. The counts are read from the data manager at each draw, so nothing is cached
 * here.
 */
#include "menus/gui_main_pop_up_inventory.h"

#include <array>
#include <string>

#include "platform/audio.h"
#include "platform/graphics.h"
#include "state/data_manager.h"

namespace {

constexpr int kColumns = 3;
constexpr double kColumnStep = 25;
constexpr double kRowStep = 37;
constexpr double kSlotTextDown = 8;

// A one-unit black outline keeps the numbers readable over the food pictures.
constexpr std::array<MapPoint, 4> kOutline{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

}  // namespace

// Subtracting 1 makes column 1 of row 1 the middle slot. Food 5 gives row 1, column 2, so its
// number stands 25 right of the centre and 8 below it; food 0 stands 25 left and 29 above.
MapPoint getInventorySlotPoint(int food, MapPoint centre) {
    const int row = food / kColumns, column = food % kColumns;
    return {centre.x + kColumnStep * (column - 1), centre.y + kSlotTextDown + kRowStep * (row - 1)};
}

guiMainPopUpInventory::guiMainPopUpInventory() {
    keepPressFlags({std::span<int>(&btnState, 1)});
    panel_ = gfx().sprite("sprMainPopUpInventory");
    button_ = gfx().sprite("sprMainPopUpInventoryBtn");
}

void guiMainPopUpInventory::pressWhileOpen(double x, double y) {
    const MapPoint c = centre();
    if (platform::strictlyInside({c.x - 41, c.y + 64, c.x + 40, c.y + 80}, x, y)) btnState = 1;
}

void guiMainPopUpInventory::releaseWhileOpen(double, double) {
    if (btnState != 1) return;
    btnState = 0;
    closePanel();
    audio().play("sfxTab");
}

void guiMainPopUpInventory::drawWhileOpen() {
    const dataManager* data = findDataManager();
    // Without the data manager the panel and button are not drawn either.
    if (!data) return;
    auto& g = gfx();
    const MapPoint c = centre();
    g.drawSprite(panel_, 0, c.x, c.y);
    g.drawSprite(button_, btnState, c.x, c.y + 64);

    using platform::HAlign;
    using platform::VAlign;
    for (int food = 0; food < kFoodKindCount; ++food) {
        const MapPoint at = getInventorySlotPoint(food, c);
        const std::string count = std::to_string(data->foodSupply[food]);
        // The four black copies go first, each shifted one unit, so the count drawn last at the
        // exact point covers their middle.
        for (const MapPoint& d : kOutline)
            g.drawText(
                platform::Font::Tiny, at.x + d.x, at.y + d.y, count,
                {.halign = HAlign::Center, .valign = VAlign::Middle, .color = platform::kBlack});
        g.drawText(platform::Font::Tiny, at.x, at.y, count,
                   {.halign = HAlign::Center, .valign = VAlign::Middle});
    }
    // Only the limit: the load itself is the sum of the numbers above.
    g.drawText(platform::Font::Tiny, c.x + 15, c.y - 60, std::to_string(data->maxWeight),
               {.halign = HAlign::Right});
}
