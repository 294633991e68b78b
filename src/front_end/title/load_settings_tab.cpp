// The load panel's settings tab: music and sound volumes, the language and the developer's page.
#include <array>

#include "front_end/title/intro_layout.h"
#include "front_end/title/sys_load.h"
#include "menus/volume_control.h"
#include "platform/device.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "state/data_manager.h"
#include "state/save_files.h"
#include "text/language.h"

namespace {

constexpr int kDeveloperPageFlag = 4;
constexpr int kHighlightedLanguage = 5;
// Whether this build shows the button to the developer's page at all.
constexpr bool kDeveloperPageShown = SKEWER_DEVELOPER_PAGE == 1;

// Places are measured from the panel's centre.

// One gauge row: its icon, the track with the down button on its left end, the lit cells, and
// what the player hears after a change (the sound row lets the new level be heard).
struct VolumeRow {
    VolumeSetting setting;
    int iconFrame;
    double iconX, iconY;
    double trackX, trackY;
    double cellX, cellY;
    const char* feedback;
};
constexpr double kCellStep = 8;
constexpr double kUpButtonShift = 49;
constexpr std::array<VolumeRow, 2> kVolumeRows{{
    {VolumeSetting::Music, 0, -40, -54, -21, -52, -11, -51, "sfxTab"},
    {VolumeSetting::Sound, 1, -40, -34, -21, -32, -11, -31, "sfxSettingSFX"},
}};

// btnSettingState 0 to 3: down and up of each row; the up button sits at the track's far end.
struct VolumeButton {
    int row;
    int change;
    double shift;
    int frame;  // pressed is the next one
};
constexpr std::array<VolumeButton, 4> kVolumeButtons{{
    {0, -1, 0, 0},
    {0, +1, kUpButtonShift, 2},
    {1, -1, 0, 0},
    {1, +1, kUpButtonShift, 2},
}};

constexpr double kShadowY = 11;
constexpr double kDeveloperPageTop = -11;

// The two languages: where a release selects them, and where outline and icon are drawn.
struct LanguageChoice {
    int language;
    platform::Rect area;
    double x, y;
};
constexpr std::array<LanguageChoice, 2> kLanguages{{
    {kLanguageEnglish, {-37, 17, -5, 41}, -21, 17},
    {kLanguageKorean, {5, 17, 37, 41}, 21, 17},
}};

int volumeOf(const dataManager& data, VolumeSetting setting) {
    return setting == VolumeSetting::Music ? data.volumeMusic : data.volumeSound;
}

}  // namespace

void sysLoad::pressSettingsTab(double x, double y) {
    const double cx = centreX(), cy = centreY();
    for (std::size_t i = 0; i < kVolumeButtons.size(); ++i) {
        const VolumeButton& b = kVolumeButtons[i];
        const VolumeRow& row = kVolumeRows[b.row];
        if (platform::strictlyInside(
                drawnRect(gaugeButton_, cx + row.trackX + b.shift, cy + row.trackY), x, y))
            btnSettingState[i] = 1;
    }
    if (kDeveloperPageShown &&
        platform::strictlyInside(drawnRect(buttonLong_, cx, cy + kDeveloperPageTop), x, y))
        btnSettingState[kDeveloperPageFlag] = 1;
}

void sysLoad::releaseSettingsTab(double x, double y) {
    dataManager* data = findDataManager();
    for (std::size_t i = 0; i < kVolumeButtons.size(); ++i) {
        if (!btnSettingState[i]) continue;
        btnSettingState[i] = 0;
        const VolumeButton& b = kVolumeButtons[i];
        const VolumeRow& row = kVolumeRows[b.row];
        // At 0 or 5 the step stays, but the sound and the file write still follow.
        stepVolumeSetting(row.setting, b.change);
        audio().play(row.feedback);
        saveSettingManagerIni();
    }
    if (btnSettingState[kDeveloperPageFlag]) {
        btnSettingState[kDeveloperPageFlag] = 0;
        device().openUrl(SKEWER_DEVELOPER_PAGE_URL);
        audio().play("sfxTab");
    }
    if (tabState != 1 || !data) return;
    // The language follows where the touch ends, wherever it began.
    const double cx = centreX(), cy = centreY();
    for (const LanguageChoice& choice : kLanguages) {
        if (!platform::strictlyInside(rectAround(choice.area, cx, cy), x, y)) continue;
        data->language = choice.language;
        btnSettingState[kHighlightedLanguage] = choice.language;
        audio().play("sfxTab");
        saveSettingManagerIni();
        return;
    }
}

void sysLoad::drawSettingsTab() const {
    const dataManager* data = findDataManager();
    const double cx = centreX(), cy = centreY();
    auto& g = gfx();
    g.drawSprite(gaugeShadow_, 0, cx, cy + kShadowY);
    for (const VolumeRow& row : kVolumeRows) {
        g.drawSprite(iconVolume_, row.iconFrame, cx + row.iconX, cy + row.iconY);
        g.drawSprite(gaugeBase_, 0, cx + row.trackX, cy + row.trackY);
        const int step = data ? volumeOf(*data, row.setting) : 0;
        for (int i = 0; i < step; ++i)
            g.drawSprite(gaugeCell_, 0, cx + row.cellX + kCellStep * i, cy + row.cellY);
    }
    for (std::size_t i = 0; i < kVolumeButtons.size(); ++i) {
        const VolumeButton& b = kVolumeButtons[i];
        const VolumeRow& row = kVolumeRows[b.row];
        g.drawSprite(gaugeButton_, b.frame + btnSettingState[i], cx + row.trackX + b.shift,
                     cy + row.trackY);
    }
    if (kDeveloperPageShown)
        g.drawSprite(buttonLong_, btnSettingState[kDeveloperPageFlag], cx, cy + kDeveloperPageTop);
    // The outline goes on top, as on the main screen, so the highlight's tick shows over the
    // flag's corner.
    for (const LanguageChoice& choice : kLanguages) {
        const int highlighted = choice.language == btnSettingState[kHighlightedLanguage] ? 1 : 0;
        g.drawSprite(iconLanguage_, choice.language, cx + choice.x, cy + choice.y);
        g.drawSprite(languageOutline_, highlighted, cx + choice.x, cy + choice.y);
    }
}
