/*
 * Slides the load panel over the title, serves its save and settings tabs and leads on to the next
 * room. tempY is the panel's offset below its centred place; drawing and hit tests both go through
 * centreY, so they move together. sysIntro opens the panel by setting enabled, step raises it, and
 * isTouchedHome lowers it and hands the title back. A press sets flags and the release acts on
 * them. New game and Load only set newGameLoading, after which step fades to black and changes the
 * room.
 */
#include "front_end/title/sys_load.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/banner_height.h"
#include "front_end/room_names.h"
#include "front_end/title/intro_depths.h"
#include "front_end/title/intro_layout.h"
#include "front_end/title/sys_intro.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "state/data_manager.h"
#include "text/art_labels.h"
#include "text/calendar_names.h"

namespace {

constexpr double kSlideStep = 8;
constexpr double kFadeStep = 5;
// How dark the title gets behind the risen panel: one per this many units risen.
constexpr double kDarkenPerUnit = 600;

// Areas measured from the panel's centre.
constexpr platform::Rect kSaveTab{-46, 50, -12, 74};
constexpr platform::Rect kSettingsTab{12, 50, 46, 74};
constexpr platform::Rect kExitButton{-12, 50, 12, 74};
constexpr platform::Rect kHomeButton{-14, 82, 14, 98};
// Where the tab pictures and the exit button are drawn (origin top left).
constexpr double kTabRow = 50;
constexpr double kSaveTabX = -46, kSettingsTabX = 10, kExitX = -12;
// The save tab: the card, then the buttons' row, where Load ends and Delete starts.
constexpr double kLayoutY = -58;
constexpr double kButtonTop = 28;
constexpr double kLoadDeleteSplit = 24;
// The summary on the card of a saved game.
constexpr double kPortraitX = 2, kPortraitY = 2;
constexpr double kGenderX = 4, kGenderY = -10;
constexpr double kCityX = 23, kCityY = -9;
// The card and the two buttons hold their lettered frames first, then the same without letters.
constexpr int kLayoutFrames = 2, kButtonFrames = 2;
constexpr double kMoneyX = 27, kMoneyY = -9;
// From the info box's inner left edge to the money's right edge.
constexpr double kMoneyWidth = 21;
constexpr double kNameY = 13;
constexpr double kDateX = -45, kDateY = -69;

}  // namespace

sysLoad::sysLoad() {
    depth = introDepth::kLoad;
    enabled = 0;
    // Starts one room height down, the same place where step parks a closed panel.
    tempY = runtime().roomHeight();
    tabState = 0;
    // Slot 5 holds the language to highlight rather than a press flag, so it starts from the
    // record, which sysIntro has loaded before it makes this panel.
    if (const dataManager* data = findDataManager()) btnSettingState[5] = data->language;
    bannerHeight = getSmartBannerHeight();

    auto& g = gfx();
    phone_ = g.sprite("sprLoadPhone");
    layout_ = g.sprite("sprLoadLayout");
    buttonNewGame_ = g.sprite("sprLoadBtnNewGame");
    buttonLoad_ = g.sprite("sprLoadBtnLoad");
    buttonDelete_ = g.sprite("sprLoadBtnDelete");
    portrait_ = g.sprite("sprLoadPortrait");
    iconGender_ = g.sprite("sprLoadIconGender");
    iconPosition_ = g.sprite("sprLoadIconPosition");
    tab_ = g.sprite("sprLoadTab");
    buttonExit_ = g.sprite("sprLoadBtnExit");
    gaugeShadow_ = g.sprite("sprIntroSettingGaugeShadow");
    iconVolume_ = g.sprite("sprIntroSettingIconVolume");
    gaugeBase_ = g.sprite("sprIntroSettingGaugeBase");
    gaugeButton_ = g.sprite("sprIntroSettingGaugeBtn");
    gaugeCell_ = g.sprite("sprIntroSettingGaugeCell");
    buttonLong_ = g.sprite("sprIntroSettingBtnLong");
    iconLanguage_ = g.sprite("sprMainPopUpSettingIconLanguage");
    languageOutline_ = g.sprite("sprMainPopUpSettingIconLanguageOutline");
}

double sysLoad::centreX() const {
    return introCentreX();
}

double sysLoad::centreY() const {
    return tempY + introCentreY();
}

// The risen panel stops a quarter of the banner's height below the centre: a banner of 50 gives
// 12.5, rounded to 13.
double sysLoad::restOffset() const {
    return static_cast<double>(std::lround(bannerHeight / 4.0));
}

// Without a controller the save counts as empty.
bool sysLoad::saveEmpty() const {
    const sysIntro* system = parentsSystem.get();
    return !system || system->isEmpty == 1;
}

// Touches are refused while a question is open, while the panel slides and once it has been sent
// home.
bool sysLoad::takesTouches() const {
    const sysIntro* system = parentsSystem.get();
    return enabled && system && system->popUpState == 0 && atRest() && isTouchedHome == 0;
}

// Takes the sprite's origin into account, so the touch area matches the picture: a sprite 40 wide
// with its origin at 20, drawn at 100, covers 80 to 120.
platform::Rect sysLoad::drawnRect(platform::SpriteId id, double x, double y) const {
    const platform::SpriteInfo& s = gfx().info(id);
    return platform::Rect::fromSize(x - s.originX, y - s.originY, s.width, s.height);
}

// The back key is read before the title's own update, so a confirmation it closes there does
// not also close the panel.
void sysLoad::onKeyPressed(platform::Key key) {
    const sysIntro* system = parentsSystem.get();
    // Unlike a touch, the key also works while the panel is still rising.
    if (key == platform::Key::Back && system && system->popUpState == 0 && system->loadState == 1)
        isTouchedHome = 1;
}

void sysLoad::step() {
    sysIntro* system = parentsSystem.get();
    // Tested before the fade advances below, so the fully black frame is drawn once before the
    // room changes. The pendingRoom check keeps the change from being asked for twice.
    if (alphaBlack >= 100 && !runtime().pendingRoom()) {
        audio().stop("bgmIntro");
        runtime().gotoRoom(saveEmpty() ? kRoomNewGame : kRoomMain);
    }
    const double h = runtime().roomHeight();
    // The panel has sunk past the bottom edge: it is closed and the title may open it again.
    if (isTouchedHome && tempY > h) {
        tempY = h;
        enabled = 0;
        if (system) {
            system->loadState = 0;
            system->popUpState = 0;
        }
        // Left set, this would send the panel down again at its next opening.
        isTouchedHome = 0;
    }
    if (!enabled) {
        // Closed, it waits just below the screen, whatever size the screen has now.
        tempY = h;
        return;
    }
    // The last upward step is cut short to land on the rest offset: from 16 with an offset of 13
    // it moves 3 units, not 8.
    if (isTouchedHome)
        tempY += kSlideStep;
    else if (tempY > restOffset())
        tempY = std::max(restOffset(), tempY - kSlideStep);
    if (newGameLoading) alphaBlack = std::min(100.0, alphaBlack + kFadeStep);
}

void sysLoad::onTouchPressed(double x, double y) {
    pressTaken_ = takesTouches();
    if (!pressTaken_) return;
    const double cx = centreX(), cy = centreY();
    if (platform::strictlyInside(rectAround(kSaveTab, cx, cy), x, y)) {
        tabState = 0;
        audio().play("sfxTab");
    }
    if (platform::strictlyInside(rectAround(kSettingsTab, cx, cy), x, y)) {
        tabState = 1;
        // releaseSaveTab runs on either tab, so a Load flag still set would start the game from
        // the settings.
        isPressedLoad = 0;
        audio().play("sfxTab");
    }
    if (platform::strictlyInside(rectAround(kExitButton, cx, cy), x, y)) isPressedExit = 1;
    // A press that has just switched tabs is handed to the newly chosen one.
    if (tabState == 0)
        pressSaveTab(x, y);
    else
        pressSettingsTab(x, y);
}

void sysLoad::pressSaveTab(double x, double y) {
    const double cx = centreX(), cy = centreY();
    if (saveEmpty()) {
        if (platform::strictlyInside(drawnRect(buttonNewGame_, cx, cy + kButtonTop), x, y))
            isPressedNewGame = 1;
        return;
    }
    // Both buttons are placed at this one point; their sprites' origins set them to either side of
    // it.
    const double split = cx + kLoadDeleteSplit;
    if (platform::strictlyInside(drawnRect(buttonLoad_, split, cy + kButtonTop), x, y))
        isPressedLoad = 1;
    if (platform::strictlyInside(drawnRect(buttonDelete_, split, cy + kButtonTop), x, y))
        isPressedDelete = 1;
}

// Every flag is cleared by the release that follows its press, acted on or not.
void sysLoad::onTouchReleased(double x, double y) {
    // The panel must take touches at both ends of the touch, so the release that opened it, or one
    // pressed during the slide, does nothing.
    const bool taken = pressTaken_ && takesTouches();
    pressTaken_ = false;
    if (taken) {
        // Home looks only at where the touch ends, not where it was pressed.
        if (platform::strictlyInside(rectAround(kHomeButton, centreX(), centreY()), x, y)) {
            isTouchedHome = 1;
            audio().play("sfxTab");
        }
        releaseSaveTab();
        releaseSettingsTab(x, y);
        if (isPressedExit) {
            sysIntro* system = parentsSystem.get();
            // Checked again because releaseSaveTab may just have opened the delete question.
            if (system && system->popUpState == 0) system->openPopUpExit();
            audio().play("sfxTab");
        }
    }
    clearPressFlags();
}

void sysLoad::releaseSaveTab() {
    sysIntro* system = parentsSystem.get();
    if (!system) return;
    if (isPressedNewGame) {
        isPressedNewGame = 0;
        // This starts the fade and puts input on hold in sysIntro. The room is chosen later by
        // saveEmpty, not by loadState.
        newGameLoading = 1;
        system->loadState = 0;
        audio().play("sfxTab");
    }
    if (isPressedLoad) {
        isPressedLoad = 0;
        newGameLoading = 1;
        system->loadState = 1;
        audio().play("sfxTab");
    }
    if (isPressedDelete) {
        isPressedDelete = 0;
        system->openPopUpDelete();
        audio().play("sfxTab");
    }
}

void sysLoad::clearPressFlags() {
    isPressedNewGame = isPressedLoad = isPressedDelete = isPressedExit = 0;
    // Stops before slot 5, which must keep the highlighted language.
    for (int i = 0; i < 5; ++i) btnSettingState[i] = 0;
}

void sysLoad::draw() {
    const double w = runtime().roomWidth(), h = runtime().roomHeight();
    const double cx = centreX(), cy = centreY();
    auto& g = gfx();
    // Follows the slide: in a room 240 high the title is darkened by 0.4 with tempY at 0, and not
    // at all when the panel is down.
    const double darken = (h - tempY) / kDarkenPerUnit;
    if (darken > 0) g.fillRect(platform::Rect{0, 0, w, h}, platform::kBlack, darken);
    g.drawSprite(phone_, 0, cx, cy);
    if (const dataManager* data = findDataManager())
        g.drawText(platform::Font::Tiny, cx + kDateX, cy + kDateY,
                   getDateLine(data->language, data->year, data->month, data->day));
    if (tabState == 0)
        drawSaveTab();
    else
        drawSettingsTab();
    // Each tab has an open and a closed frame: 0 and 1 for the save tab, 2 and 3 for the settings.
    g.drawSprite(tab_, tabState == 0 ? 0 : 1, cx + kSaveTabX, cy + kTabRow);
    g.drawSprite(tab_, tabState == 1 ? 2 : 3, cx + kSettingsTabX, cy + kTabRow);
    g.drawSprite(buttonExit_, isPressedExit, cx + kExitX, cy + kTabRow);
    if (alphaBlack > 0)
        g.fillRect(platform::Rect{0, 0, w, h}, platform::kBlack, std::min(1.0, alphaBlack / 100));
}

void sysLoad::drawSaveTab() const {
    const double cx = centreX(), cy = centreY();
    auto& g = gfx();
    if (saveEmpty()) {
        drawLabelledSprite(layout_, 0, kLayoutFrames, cx, cy + kLayoutY, ArtLabel::NoSaveData);
        drawLabelledSprite(buttonNewGame_, isPressedNewGame, kButtonFrames, cx, cy + kButtonTop,
                           ArtLabel::NewGameButton, isPressedNewGame == 1);
        return;
    }
    g.drawSprite(layout_, 1, cx, cy + kLayoutY);
    drawLabelledSprite(buttonLoad_, isPressedLoad, kButtonFrames, cx + kLoadDeleteSplit,
                       cy + kButtonTop, ArtLabel::LoadButton, isPressedLoad == 1);
    g.drawSprite(buttonDelete_, isPressedDelete, cx + kLoadDeleteSplit, cy + kButtonTop);
    const dataManager* data = findDataManager();
    if (!data) return;
    // Any value other than "FEMALE" shows frame 0.
    const int figure = data->gender == "FEMALE" ? 1 : 0;
    g.drawSprite(portrait_, figure, cx + kPortraitX, cy + kPortraitY);
    g.drawSprite(iconGender_, figure, cx + kGenderX, cy + kGenderY);
    g.drawSprite(iconPosition_, introCity(), cx + kCityX, cy + kCityY);
    // A long game's money is drawn smaller rather than over the info box's edge.
    const std::string money = std::to_string(data->currency);
    const double moneyWidth = g.textWidth(platform::Font::Tiny, money);
    // Text 30 wide is scaled by 0.7 to fit 21; narrower text keeps its size.
    const double moneyScale = moneyWidth > kMoneyWidth ? kMoneyWidth / moneyWidth : 1;
    g.drawText(platform::Font::Tiny, cx + kMoneyX,
               cy + kMoneyY + g.lineHeight(platform::Font::Tiny) / 2, money,
               {.halign = platform::HAlign::Right,
                .valign = platform::VAlign::Middle,
                .scale = moneyScale});
    g.drawText(platform::Font::General, cx, cy + kNameY, data->stringName,
               {.halign = platform::HAlign::Center});
}
