#include "front_end/screen_setup.h"

#include <array>
#include <cmath>

#include "platform/runtime.h"
#include "state/data_manager.h"
#include "state/game_types.h"

namespace {

constexpr std::array<ScreenPreset, 4> kRoomPresets{{
    {160, 284, 320, 568},
    {160, 240, 320, 480},
    {160, 267, 320, 534},
    {180, 320, 360, 640},
}};

// The Enter key walks the modes in another order of sizes; both tables are kept as they are,
// so a mode reached with the key can show at another size after a room change.
constexpr std::array<ScreenPreset, 4> kEnterKeyPresets{{
    {180, 320, 360, 640},
    {160, 240, 320, 480},
    {160, 267, 320, 534},
    {160, 284, 320, 568},
}};

constexpr int kDefaultMode = 1;

void applyPhoneScreen(platform::Runtime& rt) {
    auto& device = rt.device();
    const int w = device.displayWidth(), h = device.displayHeight();
    rt.gfx().setView(160, viewHeightForDisplay(w, h));
    device.setWindowSize(w, h);
}

}  // namespace

const ScreenPreset& roomPresetFor(int windowStatus) {
    return kRoomPresets[windowStatus >= 0 && windowStatus < 4 ? windowStatus : kDefaultMode];
}

const ScreenPreset& enterKeyPresetFor(int windowStatus) {
    return kEnterKeyPresets[windowStatus >= 0 && windowStatus < 4 ? windowStatus : kDefaultMode];
}

int viewHeightForDisplay(int displayWidth, int displayHeight) {
    if (displayWidth <= 0 || displayHeight <= 0) return roomPresetFor(kDefaultMode).viewHeight;
    return static_cast<int>(std::lround(160.0 * displayHeight / displayWidth));
}

void applyScreenPreset(const ScreenPreset& preset) {
    auto& rt = platform::Runtime::current();
    rt.gfx().setView(preset.viewWidth, preset.viewHeight);
    rt.device().setWindowSize(preset.windowWidth, preset.windowHeight);
}

namespace {

// Entering a room sets its view; the window keeps whatever size the player gave it, and the view
// is letterboxed into it.
void applyRoomPreset(const ScreenPreset& preset) {
    auto& rt = platform::Runtime::current();
    rt.gfx().setView(preset.viewWidth, preset.viewHeight);
    rt.device().setRoomWindowSize(preset.windowWidth, preset.windowHeight);
}

}  // namespace

void setScreenResolution() {
    auto& rt = platform::Runtime::current();
    if (rt.device().platform() == platform::PlatformType::Android) {
        applyPhoneScreen(rt);
        return;
    }
    const dataManager* data = findDataManager();
    const int mode = data ? data->windowStatus : kDefaultMode;
    if (mode < 0 || mode > 3) return;  // an unknown mode changes nothing
    applyRoomPreset(kRoomPresets[mode]);
}

void setScreenResolutionSplash() {
    auto& rt = platform::Runtime::current();
    if (rt.device().platform() == platform::PlatformType::Android) {
        applyPhoneScreen(rt);
        return;
    }
    applyRoomPreset(kRoomPresets[kDefaultMode]);
}

int languageForSystemCode(const std::string& code) {
    // Phones report Korean as "ko"; "kr" (the country code) is accepted as well.
    return code == "ko" || code == "kr" ? kLanguageKorean : kLanguageEnglish;
}

int systemLanguage() {
    return languageForSystemCode(platform::Runtime::current().device().languageCode());
}
