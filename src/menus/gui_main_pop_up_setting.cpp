#include "menus/gui_main_pop_up_setting.h"

#include "menus/volume_control.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/graphics.h"
#include "progress/achievement_checks.h"
#include "state/data_manager.h"
#include "state/save_files.h"

namespace {

constexpr int kDeveloperPageFlag = 4;
constexpr int kSelectedLanguage = 5;
constexpr int kDeveloperPageAchievement = 9;
// Whether this build shows the button to the developer's page at all.
constexpr bool kDeveloperPageShown = SKEWER_DEVELOPER_PAGE == 1;

// Places are measured from the room's rounded centre.

// The two bottom buttons: touch rectangle, and the picture's place (its origin is its top right
// corner) with its resting frame; the pressed frame follows it.
struct BottomButton {
    platform::Rect area;
    double drawX, drawY;
    int frame;
};
constexpr std::array<BottomButton, 2> kBottomButtons{{
    {{-46, 57, 0, 73}, 0, 57, 0},
    {{0, 57, 46, 73}, 46, 57, 2},
}};

// One gauge row: its icon, the track with the down button on its left end and the up button on
// its right, and the lit cells.
struct VolumeRow {
    VolumeSetting setting;
    int iconFrame;
    double iconX, iconY;
    double trackX, trackY;
    double cellX, cellY;
    // What the player hears after a change: the sound row lets the new level be heard.
    const char* feedback;
};
constexpr double kCellStep = 8;
constexpr double kUpButtonX = 28;
constexpr std::array<VolumeRow, 2> kVolumeRows{{
    {VolumeSetting::Music, 0, -40, -51, -21, -49, -11, -48, "sfxTab"},
    {VolumeSetting::Sound, 1, -40, -31, -21, -29, -11, -28, "sfxSettingSFX"},
}};

// btnSettingState 0 to 3: down and up of each row.
struct VolumeButton {
    int row;
    int change;
    double x;
    int frame;
};
constexpr std::array<VolumeButton, 4> kVolumeButtons{{
    {0, -1, -21, 0},
    {0, +1, kUpButtonX, 2},
    {1, -1, -21, 0},
    {1, +1, kUpButtonX, 2},
}};

constexpr double kDeveloperPageTop = -6;

// The flags: where a release selects them, and where they are drawn (origin top centre).
struct LanguageFlag {
    int language;
    platform::Rect area;
    double x, y;
};
constexpr std::array<LanguageFlag, 2> kLanguageFlags{{
    {kLanguageEnglish, {-37, 23, -5, 47}, -21, 23},
    {kLanguageKorean, {5, 23, 37, 47}, 21, 23},
}};

platform::Rect around(const platform::Rect& r, const MapPoint& c) {
    return {c.x + r.left, c.y + r.top, c.x + r.right, c.y + r.bottom};
}

}  // namespace

guiMainPopUpSetting::guiMainPopUpSetting() {
    keepPressFlags({btnState, std::span<int>(btnSettingState.data(), 5)});
    auto& g = gfx();
    panel_ = g.sprite("sprMainPopUpSetting");
    button_ = g.sprite("sprMainPopUpSettingBtn");
    iconVolume_ = g.sprite("sprMainPopUpSettingIconVolume");
    gaugeBase_ = g.sprite("sprMainPopUpSettingGaugeBase");
    gaugeButton_ = g.sprite("sprMainPopUpSettingGaugeBtn");
    gaugeCell_ = g.sprite("sprMainPopUpSettingGaugeCell");
    buttonLong_ = g.sprite("sprMainPopUpSettingBtnLong");
    iconLanguage_ = g.sprite("sprMainPopUpSettingIconLanguage");
    languageOutline_ = g.sprite("sprMainPopUpSettingIconLanguageOutline");
    if (const dataManager* data = findDataManager())
        btnSettingState[kSelectedLanguage] = data->language;
}

void guiMainPopUpSetting::pressWhileOpen(double x, double y) {
    const MapPoint c = centre();
    const auto& g = gfx();
    for (std::size_t i = 0; i < kBottomButtons.size(); ++i)
        if (platform::strictlyInside(around(kBottomButtons[i].area, c), x, y)) btnState[i] = 1;
    const double bw = g.spriteWidth(gaugeButton_), bh = g.spriteHeight(gaugeButton_);
    for (std::size_t i = 0; i < kVolumeButtons.size(); ++i) {
        const VolumeButton& b = kVolumeButtons[i];
        const platform::Rect area =
            platform::Rect::fromSize(c.x + b.x, c.y + kVolumeRows[b.row].trackY, bw, bh);
        if (platform::strictlyInside(area, x, y)) btnSettingState[i] = 1;
    }
    if (kDeveloperPageShown) {
        const double lw = g.spriteWidth(buttonLong_), lh = g.spriteHeight(buttonLong_);
        const platform::Rect area =
            platform::Rect::fromSize(c.x - lw / 2, c.y + kDeveloperPageTop, lw, lh);
        if (platform::strictlyInside(area, x, y)) btnSettingState[kDeveloperPageFlag] = 1;
    }
}

void guiMainPopUpSetting::releaseWhileOpen(double x, double y) {
    if (btnState[0] == 1 || btnState[1] == 1) {
        btnState = {};
        close();
        return;
    }
    for (std::size_t i = 0; i < kVolumeButtons.size(); ++i) {
        if (btnSettingState[i] != 1) continue;
        btnSettingState[i] = 0;
        const VolumeButton& b = kVolumeButtons[i];
        const VolumeRow& row = kVolumeRows[b.row];
        stepVolumeSetting(row.setting, b.change);
        audio().play(row.feedback);
        saveSettingManagerIni();
    }
    if (btnSettingState[kDeveloperPageFlag] == 1) {
        btnSettingState[kDeveloperPageFlag] = 0;
        openDeveloperPage();
    }
    // The language follows where the touch ends, wherever it began.
    const MapPoint c = centre();
    for (const LanguageFlag& flag : kLanguageFlags) {
        if (platform::strictlyInside(around(flag.area, c), x, y)) {
            selectLanguage(flag.language);
            break;
        }
    }
}

void guiMainPopUpSetting::close() {
    closePanel();
    audio().play("sfxTab");
    saveSettingManagerIni();
}

void guiMainPopUpSetting::openDeveloperPage() {
    device().openUrl(SKEWER_DEVELOPER_PAGE_URL);
    audio().play("sfxTab");
    if (dataManager* data = findDataManager()) data->twitterAccessed = 1;
    checkAchievementAccomplished(kDeveloperPageAchievement);
}

void guiMainPopUpSetting::selectLanguage(int language) {
    btnSettingState[kSelectedLanguage] = language;
    if (dataManager* data = findDataManager()) data->language = language;
    audio().play("sfxTab");
    saveSettingManagerIni();
}

void guiMainPopUpSetting::drawWhileOpen() {
    const dataManager* data = findDataManager();
    const MapPoint c = centre();
    auto& g = gfx();
    g.drawSprite(panel_, 0, c.x, c.y);
    for (std::size_t i = 0; i < kBottomButtons.size(); ++i) {
        const BottomButton& b = kBottomButtons[i];
        g.drawSprite(button_, b.frame + btnState[i], c.x + b.drawX, c.y + b.drawY);
    }
    for (const VolumeRow& row : kVolumeRows) {
        g.drawSprite(iconVolume_, row.iconFrame, c.x + row.iconX, c.y + row.iconY);
        g.drawSprite(gaugeBase_, 0, c.x + row.trackX, c.y + row.trackY);
        const int step = !data                                 ? 0
                         : row.setting == VolumeSetting::Music ? data->volumeMusic
                                                               : data->volumeSound;
        for (int i = 0; i < step; ++i)
            g.drawSprite(gaugeCell_, 0, c.x + row.cellX + kCellStep * i, c.y + row.cellY);
    }
    for (std::size_t i = 0; i < kVolumeButtons.size(); ++i) {
        const VolumeButton& b = kVolumeButtons[i];
        g.drawSprite(gaugeButton_, b.frame + btnSettingState[i], c.x + b.x,
                     c.y + kVolumeRows[b.row].trackY);
    }
    if (kDeveloperPageShown)
        g.drawSprite(buttonLong_, btnSettingState[kDeveloperPageFlag], c.x,
                     c.y + kDeveloperPageTop);
    // The outline goes on top, so the selected flag's tick shows over its corner.
    for (const LanguageFlag& flag : kLanguageFlags) {
        const int selected = flag.language == btnSettingState[kSelectedLanguage] ? 1 : 0;
        g.drawSprite(iconLanguage_, flag.language, c.x + flag.x, c.y + flag.y);
        g.drawSprite(languageOutline_, selected, c.x + flag.x, c.y + flag.y);
    }
}
