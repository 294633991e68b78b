/*
 * Shows a paid amount until its button is tapped. showReward sets the amount and opens the panel,
 * a press inside the button's drawn rectangle marks it, and the next release closes the panel with
 * a sound.
 */
#include "progress/quests/gui_main_pop_up_reward.h"

#include <string>

#include "platform/audio.h"
#include "platform/graphics.h"
#include "world_map/sys_main.h"

namespace {

constexpr platform::Color kOrange{255, 160, 64};
constexpr double kFieldMiddle = 20;
constexpr double kButtonY = 6;

}  // namespace

guiMainPopUpReward::guiMainPopUpReward()
    : panel_(gfx().sprite("sprMainPopUpReward")), button_(gfx().sprite("sprMainPopUpRewardBtn")) {
    // The single int is wrapped as a span of one, which refers to btnState itself and not to a
    // copy.
    keepPressFlags({std::span<int>(&btnState, 1)});
}

void guiMainPopUpReward::showReward(int amount) {
    reward = amount;
    btnState = 0;
    enabled = 1;
    if (sysMain* system = parentsSystem.get()) system->popUpState = 1;
}

void guiMainPopUpReward::pressWhileOpen(double x, double y) {
    // The touch area is the button as drawn.
    const MapPoint c = centre();
    const platform::SpriteInfo& s = gfx().info(button_);
    // Subtracting the sprite's origin gives its top left corner: with c.y at 100 and an origin 8
    // down, the top is 100 + 6 - 8 = 98.
    const platform::Rect drawn =
        platform::Rect::fromSize(c.x - s.originX, c.y + kButtonY - s.originY, s.width, s.height);
    if (platform::strictlyInside(drawn, x, y)) btnState = 1;
}

void guiMainPopUpReward::releaseWhileOpen(double, double) {
    if (btnState != 1) return;
    btnState = 0;
    closePanel();
    audio().play("sfxTab");
}

void guiMainPopUpReward::drawWhileOpen() {
    const MapPoint c = centre();
    auto& g = gfx();
    g.drawSprite(panel_, 0, c.x, c.y);
    g.drawSprite(button_, btnState, c.x, c.y + kButtonY);
    // Centred in the sunken field (c.x + 3 to c.x + 37), which a left-aligned "+200" overran.
    g.drawText(platform::Font::General, c.x + kFieldMiddle, c.y - 5, "+" + std::to_string(reward),
               {.halign = platform::HAlign::Center, .color = kOrange});
}
