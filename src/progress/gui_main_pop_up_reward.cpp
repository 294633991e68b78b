/*
 * Shows a paid amount on a panel with a single button and closes again. showReward stores the
 * amount, opens the panel and tells the map; the press and release handlers then share btnState,
 * which also picks the button's frame, and the release closes the panel. No money is added here.
 */
#include "progress/gui_main_pop_up_reward.h"

#include <string>

#include "platform/audio.h"
#include "platform/graphics.h"
#include "world_map/sys_main.h"

namespace {

constexpr platform::Color kOrange{255, 160, 64};
constexpr double kFieldMiddle = 20;

}  // namespace

guiMainPopUpReward::guiMainPopUpReward()
    : panel_(gfx().sprite("sprMainPopUpReward")), button_(gfx().sprite("sprMainPopUpRewardBtn")) {}

void guiMainPopUpReward::showReward(int amount) {
    reward = amount;
    btnState = 0;
    enabled = 1;
    if (sysMain* system = parentsSystem.get()) system->popUpState = 1;
}

void guiMainPopUpReward::pressWhileOpen(double x, double y) {
    const MapPoint c = centre();
    const double halfWidth = gfx().spriteWidth(button_) / 2;
    const double top = c.y + 10;
    if (platform::strictlyInside(
            {c.x - halfWidth, top, c.x + halfWidth, top + gfx().spriteHeight(button_)}, x, y))
        btnState = 1;
}

void guiMainPopUpReward::releaseWhileOpen(double, double) {
    // The release position is ignored: a press that began on the button is enough, while a release
    // without one leaves the panel open.
    if (btnState != 1) return;
    btnState = 0;
    closePanel();
    audio().play("sfxTab");
}

void guiMainPopUpReward::drawWhileOpen() {
    const MapPoint c = centre();
    auto& g = gfx();
    g.drawSprite(panel_, 0, c.x, c.y);
    g.drawSprite(button_, btnState, c.x, c.y + 6);
    // Centred in the sunken field (c.x + 3 to c.x + 37), which a left-aligned "+200" overran.
    g.drawText(platform::Font::General, c.x + kFieldMiddle, c.y - 5, "+" + std::to_string(reward),
               {.halign = platform::HAlign::Center, .color = kOrange});
}
