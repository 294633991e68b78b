#include "menus/gui_main_pop_up_save.h"

#include "platform/audio.h"
#include "platform/graphics.h"
#include "state/data_manager.h"
#include "text/system_messages.h"

namespace {

// A failed save must never read as a saved one: the player would trust a file that is not
// there and lose the game on leaving. So its message is red and its panel shows no tick.
constexpr platform::Color kFailureRed{216, 67, 47};
constexpr int kSavedFrame = 0;
constexpr int kFailedFrame = 1;

}  // namespace

std::string_view getSaveMessage(int language, int saveSucceeded) {
    return getSystemMessage(language, saveSucceeded == 1 ? "SAVED" : "SAVEFAILED");
}

guiMainPopUpSave::guiMainPopUpSave() {
    keepPressFlags({std::span<int>(&btnState, 1)});
    panel_ = gfx().sprite("sprMainPopUpSave");
    button_ = gfx().sprite("sprMainPopUpSaveBtn");
}

void guiMainPopUpSave::pressWhileOpen(double x, double y) {
    const MapPoint c = centre();
    if (platform::strictlyInside({c.x - 42, c.y + 10, c.x + 42, c.y + 26}, x, y)) btnState = 1;
}

void guiMainPopUpSave::releaseWhileOpen(double, double) {
    if (btnState != 1) return;
    btnState = 0;
    closePanel();
    audio().play("sfxTab");
}

void guiMainPopUpSave::drawWhileOpen() {
    const dataManager* data = findDataManager();
    const MapPoint c = centre();
    auto& g = gfx();
    g.drawSprite(panel_, saveSucceeded == 1 ? kSavedFrame : kFailedFrame, c.x, c.y);
    g.drawSprite(button_, btnState, c.x, c.y + 10);
    g.drawText(platform::Font::General, c.x, c.y - 7,
               getSaveMessage(data ? data->language : kLanguageEnglish, saveSucceeded),
               {.halign = platform::HAlign::Center,
                .valign = platform::VAlign::Middle,
                .color = saveSucceeded == 1 ? platform::kBlack : kFailureRed});
}
