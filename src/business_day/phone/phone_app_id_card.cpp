// The ID card app: who drives the truck.
#include "business_day/phone/phone_apps.h"
#include "business_day/phone/sys_in_game_phone_manager.h"
#include "platform/graphics.h"
#include "state/data_manager.h"

namespace {

// The card's slots, from the screen's centre: the photo and the place picture side by side at the
// top, the gender badge under the place, the name on its strip across the card.
constexpr PhoneOffset kPortrait{-46, -40};
constexpr PhoneOffset kPlace{-9, -40};
constexpr PhoneOffset kGender{-9, -12};
constexpr PhoneOffset kName{0, 11.5};

}  // namespace

void drawPhoneIdCardApp(const PhoneScreenView& v) {
    const double sx = v.sx, sy = v.sy;
    const int look = v.data.gender == "FEMALE" ? 1 : 0;
    v.g.drawSprite(v.sprites.appPanel, kPhoneIdCard, sx, sy);
    v.g.drawSprite(v.sprites.portrait, look, sx + kPortrait.x, sy + kPortrait.y);
    v.g.drawSprite(v.sprites.place, 0, sx + kPlace.x, sy + kPlace.y);
    v.g.drawSprite(v.sprites.gender, look, sx + kGender.x, sy + kGender.y);
    v.g.drawText(platform::Font::General, sx + kName.x, sy + kName.y, v.data.stringName,
                 {.halign = platform::HAlign::Center,
                  .valign = platform::VAlign::Middle,
                  .color = platform::kBlack});
}
