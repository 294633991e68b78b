// The ID card app: who drives the truck.
#include "business_day/phone_apps.h"
#include "platform/graphics.h"
#include "state/data_manager.h"

void drawPhoneIdCardApp(const PhoneScreenView& v) {
    const double sx = v.sx, sy = v.sy;
    // Only the exact text "FEMALE" picks frame 1; any other value, even an empty one, falls back
    // to 0. Portrait and gender share this index, so they can't disagree.
    const int look = v.data.gender == "FEMALE" ? 1 : 0;
    v.g.drawSprite(v.sprites.appPanel, 0, sx, sy);
    v.g.drawSprite(v.sprites.place, 0, sx, sy - 44);
    v.g.drawSprite(v.sprites.portrait, look, sx, sy - 6);
    v.g.drawSprite(v.sprites.gender, look, sx + 24, sy - 6);
    v.g.drawText(platform::Font::General, sx, sy + 30, v.data.stringName,
                 {.halign = platform::HAlign::Center});
}
