// The settings app: music and sound volume, the developer's page and the language.
#include <algorithm>

#include "business_day/phone/phone_apps.h"
#include "business_day/phone/phone_layout.h"
#include "business_day/phone/sys_in_game_phone_manager.h"
#include "menus/volume_control.h"
#include "platform/runtime.h"
#include "progress/achievement_checks.h"
#include "state/data_manager.h"
#include "state/save_files.h"

namespace {

constexpr int kMaxVolume = 5;
// These slots of btnSettingState follow the four volume buttons: slot 4 is a pressed flag like
// theirs, while slot 5 holds a language value.
constexpr int kDeveloperPageFlag = 4;
constexpr int kSelectedLanguage = 5;
constexpr int kDeveloperPageAchievement = 9;

// btnSettingState 0 to 3, by their place: down and up of music, then of sound.
struct VolumeButton {
    double dx, dy;
    int change;
    bool music;
    int frame;  // pressed is the next frame
};
// dx and dy count from the corner of the music-down button, and both drawing and touch add them.
constexpr VolumeButton kVolumeButtons[4] = {
    {0, 0, -1, true, 0},
    {phone_layout::kVolumeUpOffset, 0, +1, true, 2},
    {0, phone_layout::kVolumeRowOffset, -1, false, 0},
    {phone_layout::kVolumeUpOffset, phone_layout::kVolumeRowOffset, +1, false, 2},
};

struct LanguageChoice {
    platform::Rect area;
    int language;
    double iconDx;
};
constexpr LanguageChoice kLanguages[2] = {
    {phone_layout::kEnglishArea, kLanguageEnglish, -phone_layout::kLanguageIconOffset},
    {phone_layout::kKoreanArea, kLanguageKorean, phone_layout::kLanguageIconOffset},
};

// Settled at compile time: without the page its button is neither drawn nor touchable, so a press
// cannot set slot 4.
constexpr bool kDeveloperPageShown = SKEWER_DEVELOPER_PAGE == 1;

// A sprite that reports no size leaves the button its layout size, so it still has an area to
// touch.
double sizeOr(double size, double fallback) {
    return size > 0 ? size : fallback;
}

// The corner is worked out as in drawPhoneSettingsApp, so picture and touch area slide together;
// change both places alike.
platform::Rect volumeButtonRect(const platform::Graphics& g, const PhoneTouch& t,
                                const VolumeButton& b) {
    using namespace phone_layout;
    const double w = sizeOr(g.spriteWidth(t.sprites.gaugeButton), kVolumeButtonSize);
    const double h = sizeOr(g.spriteHeight(t.sprites.gaugeButton), kVolumeButtonSize);
    return platform::Rect::fromSize(t.sx + kVolumeLeft + b.dx, t.sy + kVolumeTop + b.dy, w, h);
}

platform::Rect longButtonRect(const platform::Graphics& g, const PhoneTouch& t) {
    using namespace phone_layout;
    const double w = sizeOr(g.spriteWidth(t.sprites.longButton), kLongButtonWidth);
    const double h = sizeOr(g.spriteHeight(t.sprites.longButton), kLongButtonHeight);
    // The button is centred on sx: at 80 wide it runs from sx - 40 to sx + 40.
    return platform::Rect::fromSize(t.sx - w / 2, t.sy + kLongButtonTop, w, h);
}

void changeVolume(sysInGamePhoneManager& m, dataManager& data, const VolumeButton& b) {
    int& volume = b.music ? data.volumeMusic : data.volumeSound;
    // At 5 a press on up leaves 5, and at 0 a press on down leaves 0; the sound and the save
    // follow even so.
    volume = std::clamp(volume + b.change, 0, kMaxVolume);
    if (b.music) {
        changeBackgroundMusicVolume();
        m.audio().play("sfxTab");
    } else {
        changeSoundEffectVolume();
        m.audio().play("sfxSettingSFX");  // so the new level is heard
    }
    saveSettingManagerIni();
}

void openDeveloperPage(sysInGamePhoneManager& m, dataManager& data) {
    m.device().openUrl(SKEWER_DEVELOPER_PAGE_URL);
    m.audio().play("sfxTab");
    // Set before the achievement check, and whatever came of opening the page, since no result of
    // openUrl is looked at.
    data.twitterAccessed = 1;
    checkAchievementAccomplished(kDeveloperPageAchievement);
}

}  // namespace

// Only marks what was pressed, which also switches the drawn frame; the change itself waits for
// releasePhoneSettingsApp.
void pressPhoneSettingsApp(sysInGamePhoneManager& m, const PhoneTouch& t) {
    const platform::Graphics& g = m.gfx();
    for (int i = 0; i < 4; ++i)
        if (platform::strictlyInside(volumeButtonRect(g, t, kVolumeButtons[i]), t.x, t.y))
            m.btnSettingState[i] = 1;
    if (kDeveloperPageShown && platform::strictlyInside(longButtonRect(g, t), t.x, t.y))
        m.btnSettingState[kDeveloperPageFlag] = 1;
}

// Volume and page act on the flags left by the press, so the finger may have moved off the button
// by then. A flag is cleared before its action, so one press counts once.
void releasePhoneSettingsApp(sysInGamePhoneManager& m, const PhoneTouch& t) {
    dataManager* data = findDataManager();
    if (!data) return;
    for (int i = 0; i < 4; ++i) {
        if (m.btnSettingState[i] != 1) continue;
        m.btnSettingState[i] = 0;
        changeVolume(m, *data, kVolumeButtons[i]);
    }
    if (m.btnSettingState[kDeveloperPageFlag] == 1) {
        m.btnSettingState[kDeveloperPageFlag] = 0;
        openDeveloperPage(m, *data);
    }
    // The language follows only where the touch is released.
    for (const LanguageChoice& choice : kLanguages) {
        // Tested against the resting centre, unlike the buttons, whose areas follow sx and sy.
        if (!platform::strictlyInside(phone_layout::offset(choice.area, t.restX, t.restY), t.x,
                                      t.y))
            continue;
        m.btnSettingState[kSelectedLanguage] = choice.language;
        data->language = choice.language;
        m.audio().play("sfxTab");
        saveSettingManagerIni();
        break;
    }
}

void drawPhoneSettingsApp(const PhoneScreenView& v) {
    using namespace phone_layout;
    const double sx = v.sx, sy = v.sy;
    const auto& s = v.sprites;
    v.g.drawSprite(s.appPanel, kPhoneSettings, sx, sy);
    for (int i = 0; i < 4; ++i) {
        const VolumeButton& b = kVolumeButtons[i];
        // A flag of 1 picks the pressed frame: an up button shows frame 2 at rest and 3 when
        // pressed.
        v.g.drawSprite(s.gaugeButton, b.frame + v.manager.btnSettingState[i],
                       sx + kVolumeLeft + b.dx, sy + kVolumeTop + b.dy);
    }
    // A volume of 3 fills cells 0 to 2; at 0 no cell is drawn.
    for (int i = 0; i < v.data.volumeMusic; ++i)
        v.g.drawSprite(s.gaugeCell, 0, sx + kVolumeCellLeft + kVolumeCellStep * i,
                       sy + kVolumeCellTop);
    for (int i = 0; i < v.data.volumeSound; ++i)
        v.g.drawSprite(s.gaugeCell, 0, sx + kVolumeCellLeft + kVolumeCellStep * i,
                       sy + kVolumeCellTop + kVolumeRowOffset);
    if (kDeveloperPageShown)
        v.g.drawSprite(s.longButton, v.manager.btnSettingState[kDeveloperPageFlag], sx,
                       sy + kLongButtonTop);
    // The outline follows slot 5 and not data.language, so code that changes the language must
    // write both, as releasePhoneSettingsApp does.
    const int selected = v.manager.btnSettingState[kSelectedLanguage];
    for (const LanguageChoice& choice : kLanguages) {
        // The settings are shown only with the screen at rest, where sx, sy is the resting centre.
        const double x = sx + choice.iconDx, y = sy + kLanguageIconTop;
        if (choice.language == selected) v.g.drawSprite(s.languageOutline, 0, x, y);
        v.g.drawSprite(s.language, choice.language, x, y);
    }
}
