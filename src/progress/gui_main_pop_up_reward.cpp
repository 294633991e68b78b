#include "progress/gui_main_pop_up_reward.h"

#include <string>

#include "platform/audio.h"
#include "platform/graphics.h"
#include "world_map/sys_main.h"

namespace {

constexpr platform::Color kOrange{255, 160, 64};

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
    g.drawText(platform::Font::General, c.x + 14, c.y - 5, "+" + std::to_string(reward),
               {.color = kOrange});
}
