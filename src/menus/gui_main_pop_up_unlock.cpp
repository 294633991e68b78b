/*
 * Runs the panel that sells one city's licence, from touch to payment. A press marks a button in
 * btnState, the release acts on that mark wherever the finger lifts, and the drawing adds the same
 * flags in as button frames. Buying takes the price from the currency, enables the city in the
 * data manager and closes the destination panel beneath as well. cityNumber has to be set before
 * opening: with -1 nothing is drawn and the buy button merely closes the panel.
 */
#include "menus/gui_main_pop_up_unlock.h"

#include <algorithm>

#include "menus/gui_main_pop_up_destination.h"
#include "menus/upgrade_rules.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "progress/achievement_checks.h"
#include "progress/banners/notification_requests.h"
#include "state/data_manager.h"
#include "state/display_language.h"
#include "text/city_names.h"
#include "world_map/sys_main.h"

namespace {

constexpr int kBuyButton = 0;
constexpr int kCancelButton = 1;
constexpr int kWarningMoreMoney = 0;
constexpr int kAchievementCities = 4;

// Where the buy and cancel buttons meet, from the room's middle.
constexpr double kAnchorDx = 26;
constexpr double kAnchorDy = 12;
// Room for the city's name between the rosette and the panel's edge; a longer name is drawn a
// little smaller rather than over the rosette.
constexpr double kNameMaxWidth = 56;

// The touch anchor uses the room's exact middle; the drawing the map's rounded one.
MapPoint exactAnchor() {
    // In a room 135 wide and 240 high the anchor is (93.5, 132); the half unit is kept.
    const platform::Runtime& rt = platform::Runtime::current();
    return {rt.roomWidth() / 2 + kAnchorDx, rt.roomHeight() / 2 + kAnchorDy};
}

}  // namespace

std::string getUnlockCostText(int price) {
    return "-" + std::to_string(price);
}

guiMainPopUpUnlock::guiMainPopUpUnlock() {
    keepPressFlags({btnState});
    depth = mainDepth::kPanelOver;
    auto& g = gfx();
    shadow_ = g.sprite("sprMainPopUpDestinationShadow");
    panel_ = g.sprite("sprMainPopUpUnlock");
    buyButton_ = g.sprite("sprMainPopUpUnlockBtnLong");
    cancelButton_ = g.sprite("sprMainPopUpUnlockBtnShort");
    marker_ = g.sprite("sprMainMapMarkersEnabled");
}

platform::Rect guiMainPopUpUnlock::buyButtonRect() const {
    const MapPoint a = exactAnchor();
    // Reaches left from the shared anchor by the sprite's own width, while the cancel button
    // reaches right, so the two areas meet without overlapping whatever the artwork's size.
    return {a.x - gfx().spriteWidth(buyButton_), a.y, a.x, a.y + gfx().spriteHeight(buyButton_)};
}

platform::Rect guiMainPopUpUnlock::cancelButtonRect() const {
    const MapPoint a = exactAnchor();
    return platform::Rect::fromSize(a.x, a.y, gfx().spriteWidth(cancelButton_),
                                    gfx().spriteHeight(cancelButton_));
}

void guiMainPopUpUnlock::pressWhileOpen(double x, double y) {
    if (platform::strictlyInside(buyButtonRect(), x, y)) btnState[kBuyButton] = 1;
    if (platform::strictlyInside(cancelButtonRect(), x, y)) btnState[kCancelButton] = 1;
}

void guiMainPopUpUnlock::releaseWhileOpen(double, double) {
    if (btnState[kBuyButton] == 1) {
        btnState[kBuyButton] = 0;
        buy();
    }
    if (btnState[kCancelButton] == 1) {
        closePanel();
        audio().play("sfxTab");
    }
    btnState.fill(0);
}

void guiMainPopUpUnlock::buy() {
    dataManager* data = findDataManager();
    // Closed ahead of the checks, so the panel is shut on every path, the early returns included.
    closePanel();
    if (!data || cityNumber < 0 || cityNumber >= kCityCount) return;
    const int price = getUnlockCost();
    // Equal money is enough here: 250 in hand pays a price of 250 and leaves 0.
    if (data->currency < price) {
        createWarningtAlarm(kWarningMoreMoney);
        audio().play("sfxDisabled");
        return;
    }
    data->currency -= price;
    data->cityEnabled[cityNumber] = 1;
    // The licence settles the city's card too: the map comes back with the marker lit.
    if (sysMain* system = parentsSystem.get()) {
        if (guiMainPopUpDestination* destination = system->childPopUpDestination.get())
            destination->closePanel();
        system->popUpState = 0;
    }
    audio().play("sfxTab");
    // Comes last, when the city is already enabled in the data.
    checkAchievementAccomplished(kAchievementCities);
}

void guiMainPopUpUnlock::drawWhileOpen() {
    // cityNumber picks both the marker's frame and the name below, so it must be in range first.
    if (cityNumber < 0 || cityNumber >= kCityCount) return;
    auto& g = gfx();
    const platform::Runtime& rt = platform::Runtime::current();
    g.drawSprite(shadow_, 0, rt.roomWidth() / 2, rt.roomHeight() / 2);
    const MapPoint c = centre();
    g.drawSprite(panel_, 0, c.x, c.y);
    const double bx = c.x + kAnchorDx;
    const double by = c.y + kAnchorDy;
    // Both buttons are drawn at one point, so the buy sprite needs its origin at the top right and
    // the cancel sprite at the top left to match their touch rectangles.
    g.drawSprite(buyButton_, btnState[kBuyButton], bx, by);
    g.drawSprite(cancelButton_, btnState[kCancelButton], bx, by);
    g.drawSprite(marker_, cityNumber, c.x - 29, c.y);

    using platform::HAlign;
    const platform::Font font = platform::Font::General;
    const std::string_view name = getDestinationName(displayLanguage(), cityNumber);
    // A name 70 wide is scaled by 56 / 70 = 0.8, one 40 wide stays at 1. The inner max keeps a
    // width of 0 from becoming the divisor.
    const double fit = std::min(1.0, kNameMaxWidth / std::max(1.0, g.textWidth(font, name)));
    g.drawText(font, c.x + 11, c.y - 11, name, {.halign = HAlign::Center, .scale = fit});
    g.drawText(font, c.x + 24, c.y + 1, getUnlockCostText(getUnlockCost()),
               {.halign = HAlign::Right});
}
