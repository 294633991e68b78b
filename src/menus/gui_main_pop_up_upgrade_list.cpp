/*
 * Shows one upgrade slot with its present level, the next level and the cost, and carries out the
 * upgrade. The slot comes from guiState, which must be set before opening. A press sets a flag in
 * btnState and the release acts on it; the upgrade itself is decided by applyUpgrade, whose
 * outcome is looked up in a table that gives the warning and the sound. Touch and drawing share
 * the same rectangles, so moving a button in one place moves both.
 */
#include "menus/gui_main_pop_up_upgrade_list.h"

#include <algorithm>

#include "menus/upgrade_rules.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "progress/achievement_checks.h"
#include "progress/banners/notification_requests.h"
#include "state/data_manager.h"
#include "state/display_language.h"
#include "text/interface_labels.h"

namespace {

constexpr int kUpgradeButton = 0;
constexpr int kReturnButton = 1;
constexpr int kAchievementVehicle = 7;
constexpr int kAchievementParts = 8;
constexpr platform::Color kCostOrange{255, 160, 64};

// How the panel answers each outcome of the upgrade button; it closes in every case.
struct Response {
    UpgradeOutcome outcome;
    int warning;
    const char* sound;
};
// An outcome at the top level is answered by sound alone, while a missing vehicle level or missing
// money raises a banner too. The array's size is part of its type, so a new row means changing the
// 4 as well.
constexpr std::array<Response, 4> kResponses{{
    {UpgradeOutcome::AtTopLevel, kNoUpgradeWarning, "sfxDisabled"},
    {UpgradeOutcome::VehicleFirst, 2, "sfxDisabled"},
    {UpgradeOutcome::NeedMoney, 0, "sfxDisabled"},
    {UpgradeOutcome::Upgraded, kNoUpgradeWarning, "sfxTab"},
}};

// This panel centres on the room's exact middle, not the rounded one of the map.
struct Centre {
    double c, m;
};
Centre exactCentre() {
    const platform::Runtime& rt = platform::Runtime::current();
    return {rt.roomWidth() / 2, rt.roomHeight() / 2};
}

const Response& responseTo(UpgradeOutcome outcome) {
    // The search result is used without a check for the end, so every outcome that can arrive here
    // needs its row in kResponses.
    return *std::find_if(kResponses.begin(), kResponses.end(),
                         [&](const Response& r) { return r.outcome == outcome; });
}

}  // namespace

std::string getUpgradeLevelText(int level) {
    const int language = displayLanguage();
    // The top level itself still gets its number; only the level after it, asked for as the next
    // one, reads as the top label.
    if (level > kMaxUpgradeLevel) return std::string(getLabel(language, Label::LevelAtTop));
    return getLevelText(language, level);
}

int getUpgradeWarning(UpgradeOutcome outcome) {
    return responseTo(outcome).warning;
}

guiMainPopUpUpgradeList::guiMainPopUpUpgradeList() {
    keepPressFlags({btnState});
    depth = mainDepth::kPanelOver;
    auto& g = gfx();
    shadow_ = g.sprite("sprMainPopUpUpgradeListShadow");
    base_ = g.sprite("sprMainPopUpUpgradeListBase");
    upgradeButton_ = g.sprite("sprMainPopUpUpgradeListBtnUpgrade");
    returnButton_ = g.sprite("sprMainPopUpUpgradeListBtnReturn");
}

platform::Rect guiMainPopUpUpgradeList::upgradeButtonRect() const {
    const Centre at = exactCentre();
    // The left edges lie 54 units apart (-35 and +19 from the centre), so an upgrade sprite wider
    // than that would overlap the return button.
    return platform::Rect::fromSize(at.c - 35, at.m + 12, gfx().spriteWidth(upgradeButton_),
                                    gfx().spriteHeight(upgradeButton_));
}

platform::Rect guiMainPopUpUpgradeList::returnButtonRect() const {
    const Centre at = exactCentre();
    return platform::Rect::fromSize(at.c + 19, at.m + 12, gfx().spriteWidth(returnButton_),
                                    gfx().spriteHeight(returnButton_));
}

void guiMainPopUpUpgradeList::pressWhileOpen(double x, double y) {
    if (platform::strictlyInside(upgradeButtonRect(), x, y)) btnState[kUpgradeButton] = 1;
    if (platform::strictlyInside(returnButtonRect(), x, y)) btnState[kReturnButton] = 1;
}

void guiMainPopUpUpgradeList::releaseWhileOpen(double, double) {
    if (btnState[kUpgradeButton] == 1) {
        // Cleared before the upgrade runs, so the flag is already down when the panel closes.
        btnState[kUpgradeButton] = 0;
        upgrade();
    }
    if (btnState[kReturnButton] == 1) {
        closePanel();
        audio().play("sfxTab");
    }
    btnState.fill(0);
}

void guiMainPopUpUpgradeList::upgrade() {
    // Closing comes first and does not depend on the outcome; guiState is still read afterwards to
    // name the slot.
    closePanel();
    dataManager* data = findDataManager();
    if (!data) return;
    const UpgradeOutcome outcome = applyUpgrade(*data, guiState);
    const Response& response = responseTo(outcome);
    if (response.warning != kNoUpgradeWarning) createWarningtAlarm(response.warning);
    // Checked only after a successful upgrade: the vehicle slot has its own achievement, and all
    // other slots share the one for parts.
    if (outcome == UpgradeOutcome::Upgraded)
        checkAchievementAccomplished(guiState == kUpgradeVehicle ? kAchievementVehicle
                                                                 : kAchievementParts);
    audio().play(response.sound);
}

void guiMainPopUpUpgradeList::drawWhileOpen() {
    const dataManager* data = findDataManager();
    if (!data || guiState < 0 || guiState >= kUpgradeSlotCount) return;
    // A stored level outside the range is drawn as the nearest valid one; the stored value stays
    // as it is.
    const int level = std::clamp(data->upgradeState[guiState], 0, kMaxUpgradeLevel);
    const Centre at = exactCentre();
    auto& g = gfx();
    g.drawSprite(shadow_, 0, at.c, at.m);
    g.drawSprite(base_, guiState, at.c, at.m);
    const platform::Rect up = upgradeButtonRect();
    const platform::Rect back = returnButtonRect();
    // Drawn at the touch rectangle's top left corner, so the sprites need their origin there.
    g.drawSprite(upgradeButton_, btnState[kUpgradeButton], up.left, up.top);
    g.drawSprite(returnButton_, btnState[kReturnButton], back.left, back.top);

    using platform::HAlign;
    const platform::Font font = platform::Font::General;
    platform::TextStyle now{.halign = HAlign::Right};
    // The colour index is one below the level written: level 3 is coloured with 2, and the next
    // one, level 4, with 3. For level 0 the index passed is -1.
    setUpgradeLevelColor(level - 1, now);
    g.drawText(font, at.c - 7, at.m - 11, getUpgradeLevelText(level), now);
    platform::TextStyle next{.halign = HAlign::Left};
    setUpgradeLevelColor(level, next);
    // At the top level this asks for one level more than exists, which getUpgradeLevelText turns
    // into the top label.
    g.drawText(font, at.c + 6, at.m - 11, getUpgradeLevelText(level + 1), next);
    g.drawText(font, at.c + 17, at.m + 1, getUpgradeCostString(guiState),
               {.halign = HAlign::Right, .color = kCostOrange});
}
