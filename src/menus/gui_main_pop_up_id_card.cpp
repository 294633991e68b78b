/*
 * Shows the player's card and closes it with one button. A press inside the button only sets
 * btnState; the release acts on that flag, and drawing uses it as the button's frame, so the
 * pressed face shows in between. The name comes from the data manager and the picture frame from
 * the truck, both looked up again on each draw.
 */
#include "menus/gui_main_pop_up_id_card.h"

#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "state/data_manager.h"
#include "world_map/player_main.h"
#include "world_map/sys_main.h"

guiMainPopUpIDCard::guiMainPopUpIDCard() {
    keepPressFlags({std::span<int>(&btnState, 1)});
    auto& g = gfx();
    card_ = g.sprite("sprMainPopUpIDCard");
    button_ = g.sprite("sprMainPopUpIDCardBtn");
    portrait_ = g.sprite("sprMainPopUpIDCardPortrait");
    gender_ = g.sprite("sprMainPopUpIDCardGender");
    place_ = g.sprite("sprMainPopUpIDCardPlace");
}

int guiMainPopUpIDCard::portraitFrame() const {
    const sysMain* system = parentsSystem.get();
    // With no system or no truck to read, frame 0 is used.
    const playerMain* truck = system ? system->childPlayer.get() : nullptr;
    return truck ? truck->imageIndex : 0;
}

void guiMainPopUpIDCard::pressWhileOpen(double x, double y) {
    const MapPoint c = centre();
    if (platform::strictlyInside({c.x - 42, c.y + 45, c.x + 42, c.y + 61}, x, y)) btnState = 1;
}

void guiMainPopUpIDCard::releaseWhileOpen(double, double) {
    // The release point is ignored: sliding off the button before letting go still closes the
    // card.
    if (btnState != 1) return;
    btnState = 0;
    closePanel();
    audio().play("sfxTab");
}

void guiMainPopUpIDCard::drawWhileOpen() {
    const dataManager* data = findDataManager();
    auto& g = gfx();
    const MapPoint c = centre();
    g.drawSprite(card_, 0, runtime().roomWidth() / 2, runtime().roomHeight() / 2);
    g.drawSprite(button_, btnState, c.x, c.y + 45);
    // The player stands in front of the town picture, the gender mark on the portrait's corner.
    g.drawSprite(place_, 0, c.x + 15, c.y - 14);
    const int frame = portraitFrame();
    g.drawSprite(portrait_, frame, c.x + 9, c.y + 18);
    g.drawSprite(gender_, frame, c.x + 13, c.y + 18);
    if (data)
        g.drawText(platform::Font::General, c.x, c.y + 20, data->stringName,
                   {.halign = platform::HAlign::Center});
}
