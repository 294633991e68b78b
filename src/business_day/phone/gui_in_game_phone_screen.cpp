/*
 * Slides the phone's screen in and out and draws the app the manager has selected. step changes
 * only tempY, the distance below the resting place, and the fade that isFinished starts. draw
 * gathers the manager, the saved data and the day's statistics into one PhoneScreenView and hands
 * it to the home screen and app functions, so they share one position and veil.
 */
#include "business_day/phone/gui_in_game_phone_screen.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "business_day/depths.h"
#include "business_day/phone/phone_apps.h"
#include "business_day/phone/phone_layout.h"
#include "business_day/phone/sys_in_game_phone_manager.h"
#include "business_day/sys_in_game.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "state/data_manager.h"

namespace {

using AppDrawing = void (*)(const PhoneScreenView&);

// By menuState.
constexpr std::array<AppDrawing, kPhoneAppCount> kAppDrawing{
    drawPhoneIdCardApp, drawPhoneInventoryApp, drawPhoneReportApp,
    drawPhoneCityApp,   drawPhoneExitApp,      drawPhoneSettingsApp,
};

}  // namespace

guiInGamePhoneScreen::guiInGamePhoneScreen() : sprites_(PhoneSprites::load(gfx())) {
    depth = depth::kPhoneScreen;
}

void guiInGamePhoneScreen::step() {
    const sysInGamePhoneManager* manager = parentsSystem.get();
    if (manager && manager->enabled == 1) {
        if (manager->isTouchedHome == 1) {
            tempY += phone_layout::kSlideSpeed;
        } else if (tempY > 0) {
            // Clamped so the last step ends exactly at rest, tempY 0.
            tempY = std::max(0.0, tempY - phone_layout::kSlideSpeed);
        }
    }
    // This stands outside the enabled check, so the fade counts on either way; the cap at 100
    // keeps the alpha in draw at 1 or less.
    if (isFinished == 1)
        alphaBlackSwitch = std::min(100.0, alphaBlackSwitch + phone_layout::kDarkenSpeed);
}

void guiInGamePhoneScreen::draw() {
    const sysInGamePhoneManager* manager = parentsSystem.get();
    const dataManager* data = findDataManager();
    if (!manager || manager->enabled != 1 || !data) return;
    auto& rt = runtime();
    auto& g = gfx();
    const double w = rt.roomWidth(), h = rt.roomHeight();
    const sysInGame* controller = manager->parentsSystem.get();
    if (!controller) controller = rt.find<sysInGame>();
    // sx and sy move with the slide, restX and restY do not. stats is null without a controller,
    // so apps must check it. The veil darkens as the screen rises: 60 units of tempY change it by
    // 0.1.
    const PhoneScreenView v{
        .g = g,
        .sprites = sprites_,
        .manager = *manager,
        .data = *data,
        .stats = controller ? controller->childStatisticsManager.get() : nullptr,
        .controller = controller,
        .sx = static_cast<double>(std::lround(w / 2)),
        .sy = tempY + static_cast<double>(std::lround(h / 2)),
        .restX = w / 2,
        .restY = h / 2,
        .veil = (phone_layout::kScreenAway - tempY) / 600.0,
    };

    g.fillRect(platform::Rect{0, 0, w, h}, platform::kBlack, v.veil);
    g.drawSprite(sprites_.screen, 0, v.sx, v.sy);
    g.drawText(platform::Font::Tiny, v.sx - 33, v.sy - 77,
               std::to_string(std::abs(data->currency)));

    const int app = manager->menuState;
    // The exit app is a dialog over the home screen, so that is drawn first.
    if (app == kPhoneHome || app == kPhoneExit) drawPhoneHomeScreen(v);
    if (app >= 0 && app < kPhoneAppCount) kAppDrawing[app](v);

    if (isFinished == 1)
        g.drawSprite(sprites_.screen, 1, v.sx, v.sy, {.alpha = alphaBlackSwitch / 100});
}
