/*
 * Draws the world map screen with its bars, quest icons, date and money, and runs its fades.
 * step() refreshes the state that draw() reads: the banner height that the layout hangs from, the
 * black fade, the dimming behind an open panel and the money shown, which counts towards the
 * stored amount. The fade itself is painted by a second instance, created here, which reads its
 * strength from this one.
 */
#include "world_map/gui_main.h"

#include <cmath>
#include <string>

#include "ads/banner_height.h"
#include "ads/rewarded_video.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "progress/quests/quest_targets.h"
#include "state/data_manager.h"
#include "text/bar_text_rows.h"
#include "text/calendar_names.h"
#include "world_map/city_main.h"
#include "world_map/main_controls.h"
#include "world_map/main_depths.h"
#include "world_map/player_main.h"
#include "world_map/sys_main.h"

namespace {

// From 100, the fade-in takes 20 frames.
constexpr double kFadeStep = 5;
constexpr double kDimming = 25;
constexpr double kCountFrames = 20;
constexpr double kLandingTolerance = 1e-9;

// Bottom-bar buttons that share one picture, by frame, and where their left edges stand.
struct BarButton {
    int frame;
    double fromCentre;
};
// The left edges are 32 apart except between -48 and 16, where the save button stands at -16.
constexpr std::array<BarButton, 4> kBarButtons{{{0, -80}, {1, -48}, {2, 16}, {3, 48}}};

}  // namespace

// Moves shown one frame nearer to money. startedFrom stays put during a count, so the step is
// constant: from 100 to 300 it is 10 and takes 20 calls. Should money rise to 500 when shown is
// 200, the step becomes 20 and the remaining 300 take 15 calls.
void countCurrency(double& shown, double& startedFrom, double money) {
    if (shown == money) {
        startedFrom = money;
        return;
    }
    // Money that went back to where the count started would leave a step of 0: count again
    // from what is shown.
    if (startedFrom == money) startedFrom = shown;
    const double stepSize = std::abs(startedFrom - money) / kCountFrames;
    // Twenty steps of a twentieth can fall a hair short of the amount; that counts as reached.
    if (shown > money) {
        shown -= stepSize;
        // Setting both to the exact amount lets the equality test at the top end the count.
        if (shown <= money + kLandingTolerance) shown = startedFrom = money;
    } else {
        shown += stepSize;
        if (shown >= money - kLandingTolerance) shown = startedFrom = money;
    }
}

guiMain::guiMain() {
    depth = mainDepth::kHUD;
    bannerHeight = getSmartBannerHeight();
    alphaBlackSwitch = 100;
    alphaBlackPopUp = 0;
    // Both start at the stored amount, so the screen opens without a count.
    if (const dataManager* data = findDataManager()) tempCurrency = postCurrency = data->currency;
    auto& g = gfx();
    worldMap_ = g.sprite("sprMainWorldMap");
    topBar_ = g.sprite("sprMainTopBar");
    button32_ = g.sprite("sprMainBtn32");
    buttonSave_ = g.sprite("sprMainBtnSave");
    iconMainQuest_ = g.sprite("sprMainIconMainQuest");
    iconSubQuest_ = g.sprite("sprMainIconSubQuest");
    iconCompleted_ = g.sprite("sprMainIconQuestCompleted");
    barQuest_ = g.sprite("sprMainBarQuest");
    iconVideo_ = g.sprite("sprMainIconRewardedAds");
    // The fade needs a depth of its own, apart from the HUD's, and so is a separate instance; it
    // finds alphaBlackSwitch through parentsSystem.
    guiMainAlphaBlack& fade = runtime().create<guiMainAlphaBlack>();
    fade.parentsSystem = this;
    childAlphaBlack = &fade;
}

bool guiMain::inputOnHold() const {
    const sysMain* system = parentsSystem.get();
    // Holds until the fade-in has fully cleared, and again from the moment inGameState turns 1.
    return alphaBlackSwitch > 0 || (system && system->inGameState == 1);
}

void guiMain::step() {
    // Drawn under the banner strip, whose height follows the view (the development key resizes
    // it under a running screen).
    bannerHeight = getSmartBannerHeight();
    const sysMain* system = parentsSystem.get();
    if (system && system->inGameState == 1) {
        // No upper bound: the controller changes room once it has reached 100.
        alphaBlackSwitch += kFadeStep;
    } else if (alphaBlackSwitch > 0) {
        alphaBlackSwitch = std::max(0.0, alphaBlackSwitch - kFadeStep);
    }
    alphaBlackPopUp = system && system->popUpState == 1 ? kDimming : 0;
    if (const dataManager* data = findDataManager())
        countCurrency(tempCurrency, postCurrency, data->currency);
}

void guiMain::draw() {
    drawMapAndBars();
    // Markers are drawn before the player, so the player stays on top of them.
    if (const sysMain* system = parentsSystem.get()) {
        for (const auto& marker : system->arrayCity)
            if (const cityMain* m = marker.get()) m->drawOnMap();
        if (const playerMain* player = system->childPlayer.get()) player->drawOnMap();
    }
    drawQuestIcons();
    const double w = runtime().roomWidth(), h = runtime().roomHeight();
    const double b = bannerHeight;
    if (rewardedVideoServiceExists())
        gfx().drawSprite(iconVideo_, checkGetRewarded(), w - 2, b + 9);
    // The dimming darkens what is drawn before it; the bar texts come after and keep their full
    // brightness.
    if (alphaBlackPopUp > 0)
        gfx().fillRect(platform::Rect{0, 0, w, h}, platform::kBlack, alphaBlackPopUp / 100);
    drawTopBarTexts();
}

void guiMain::drawMapAndBars() const {
    const MainLayout l = getMainLayout(bannerHeight);
    auto& g = gfx();
    g.drawSprite(worldMap_, 0, l.c, l.m);
    g.drawSprite(topBar_, 0, 0, l.b);
    for (const BarButton& button : kBarButtons)
        g.drawSprite(button32_, button.frame, l.c + button.fromCentre, l.h);
    const sysMain* system = parentsSystem.get();
    g.drawSprite(buttonSave_, system && system->isPressedSave ? 1 : 0, l.c - 16, l.h);
}

void guiMain::drawQuestIcons() const {
    const dataManager* data = findDataManager();
    if (!data) return;
    auto& g = gfx();
    const double b = bannerHeight;
    const int mainQuest = data->mainQuestNumber;
    g.drawSprite(iconMainQuest_, mainQuest, 2, b + 9);
    // The first test keeps the target lookup from being asked about a number at or past
    // kMainQuestFinished; the quest icon itself is drawn regardless.
    if (mainQuest < kMainQuestFinished &&
        data->mainQuestCurrentValue >= getTargetValueQuest(kQuestMain, mainQuest))
        g.drawSprite(iconCompleted_, 0, 20, b + 27);
    g.drawSprite(barQuest_, 0, 2, b + 29);
    for (int slot = 0; slot < kSubQuestSlots; ++slot) {
        const int quest = data->subQuestNumber[slot];
        // An empty slot leaves a gap instead of pulling the next one up: slot 2 stands at b + 73
        // either way.
        if (quest < 0) continue;
        const double top = b + 33 + 20 * slot;
        g.drawSprite(iconSubQuest_, quest, 2, top);
        if (data->subQuestCurrentValue[slot] >= getTargetValueQuest(kQuestSub, quest))
            g.drawSprite(iconCompleted_, 0, 20, top + 18);
    }
}

void guiMain::drawTopBarTexts() const {
    const dataManager* data = findDataManager();
    if (!data) return;
    const double w = runtime().roomWidth();
    const double top = bannerHeight + kTopBarTextBelowBanner;
    gfx().drawText(platform::Font::Tiny, 1, top,
                   getDateLine(data->language, data->year, data->month, data->day),
                   {.halign = platform::HAlign::Left, .valign = platform::VAlign::Top});
    // During a count the amount can be a fraction, so it is rounded: 147.5 shows as 148. The sign
    // is dropped.
    const long shown = std::lround(std::abs(tempCurrency));
    gfx().drawText(platform::Font::Tiny, w - 14, top, std::to_string(shown),
                   {.halign = platform::HAlign::Right, .valign = platform::VAlign::Top});
}

guiMainAlphaBlack::guiMainAlphaBlack() {
    depth = mainDepth::kFade;
}

void guiMainAlphaBlack::draw() {
    const guiMain* hud = parentsSystem.get();
    if (!hud || hud->alphaBlackSwitch <= 0) return;
    // alphaBlackSwitch can rise past 100 while the room is being left, so the opacity is capped at
    // 1.
    gfx().fillRect(platform::Rect{0, 0, runtime().roomWidth(), runtime().roomHeight()},
                   platform::kBlack, std::min(1.0, hud->alphaBlackSwitch / 100));
}
