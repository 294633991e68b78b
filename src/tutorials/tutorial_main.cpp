#include "tutorials/tutorial_main.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "ads/banner_height.h"
#include "front_end/room_names.h"
#include "front_end/screen_setup.h"
#include "menus/held_button_repeat.h"
#include "menus/market_prices.h"
#include "menus/upgrade_rules.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "progress/quests/quest_targets.h"
#include "state/data_manager.h"
#include "state/saturating.h"
#include "state/save_files.h"
#include "text/bar_text_rows.h"
#include "text/calendar_names.h"
#include "text/dialogue/dialogue_box.h"
#include "text/dialogue/dialogue_quest.h"
#include "text/dialogue/dialogue_store.h"
#include "text/dialogue/dialogue_tutorial.h"
#include "tutorials/first_day/tutorial_in_game_lessons.h"
#include "tutorials/tutorial_drawing.h"
#include "tutorials/tutorial_main_script.h"
#include "world_map/city_routes.h"
#include "world_map/map_geometry.h"

namespace {

constexpr int kStartCity = 0;
constexpr double kJourneySpeed = 0.1;
constexpr int kMentor = 10;

// The bottom bar: ID card, inventory, journal and settings, with the save button between.
constexpr std::array<double, 4> kBarButtonLeft{-80, -48, 16, 48};
constexpr double kSaveButtonLeft = -16;

// The map's city markers as a new game has them, whatever the lesson buys.
constexpr int kFirstLockedCity = 3;

constexpr double kMoneyRightMargin = 14;

}  // namespace

tutorialMain::tutorialMain() {
    setScreenResolution();
    bannerHeight = getSmartBannerHeight();
    speakerType = 0;
    alphaBlack = 100;
    const LessonGeometry g = geometry();
    playerX = g.c - 30;
    playerY = g.m + 14;
    playerArrivalTime = getArrivalTime(kStartCity, kMainLessonCity);
    for (int i = 0; i < static_cast<int>(playerDestPoint.size()); ++i)
        playerDestPoint[i] = getDestinationRoute(kStartCity, kMainLessonCity, i);
    // The first business day is a clear one.
    if (dataManager* data = findDataManager()) data->weather[kMainLessonCity][0] = kWeatherClear;
    showMoneyAsIs();
}

LessonGeometry tutorialMain::geometry() const {
    return LessonGeometry::ofRoom(runtime().roomWidth(), runtime().roomHeight(), bannerHeight);
}

std::string tutorialMain::lineText(int line) const {
    return getDialogueTutorialMain(lessonLanguage(), line, lessonPlayerName());
}

int tutorialMain::lastLine() const {
    return kMainLastLine;
}

bool tutorialMain::isLockPoint(int line) const {
    return getDialogueLockPointTutorialMain(line) == 1;
}

void tutorialMain::linePassed(int line) {
    speakerType = getSpeakerChangeTutorialMain(line);
}

platform::Rect tutorialMain::skipButtonArea() const {
    // Where it is drawn, below the banner strip: a tap on the strip is the banner's.
    platform::Rect r = tutorialLesson::skipButtonArea();
    r.top += bannerHeight;
    r.bottom += bannerHeight;
    return r;
}

std::string tutorialMain::sideLine() const {
    const int language = lessonLanguage();
    if (tutorialStep == kMainMushroomStep || tutorialStep == kMainBuyStep)
        return getDialogueStore(language, kMainLessonCity, lessonPlayerName());
    if (tutorialStep == kMainQuestPanelStep)
        return getDialogueQuest(language, 0, 0, 0, lessonPlayerName());
    return {};
}

namespace {

// The lesson's prices are fixed, but the money it is entered with is not (a hand-edited save,
// a development jump into the room): a payment takes what there is and never goes below zero.
void payFromLesson(dataManager& data, int amount) {
    data.currency = std::max(0, data.currency - amount);
}

// What the lesson leaves in the record once every move from `step` on is made: paid for as the
// lesson would have, then the outcome itself. The calendar moves only with the journey.
void applyLessonOutcome(dataManager& data, int step) {
    if (step <= 10) payFromLesson(data, getUpgradeCost(kUpgradeGrill));
    if (step <= 17) payFromLesson(data, getUnlockCost());
    if (step <= kMainBuyStep)
        payFromLesson(data, getPriceFood(kMainLessonCity) * kMainMushroomTarget);
    if (step <= kMainQuestPanelStep) addCurrency(data.currency, getRewardCurrency());
    data.upgradeState[kUpgradeGrill] = 1;
    data.position = kMainLessonCity;
    data.foodSupply[kMainLessonCity] = kMainMushroomTarget;
    data.cityEnabled[kMainLessonCity] = 1;
    data.mainQuestNumber = 1;
}

// The save panel comes before the lesson's purchases, yet a game loaded from that save must be
// the one the lesson hands over (a grill, Chillwood's licence and stock), not a truck in
// Aisenfelde that can sell nothing. So the save holds the outcome; the live record moves on
// step by step as the player makes the moves.
bool saveLessonOutcome(dataManager& data, int step) {
    const int currency = data.currency;
    const int grill = data.upgradeState[kUpgradeGrill];
    const int position = data.position;
    const int mushrooms = data.foodSupply[kMainLessonCity];
    const int licence = data.cityEnabled[kMainLessonCity];
    const int quest = data.mainQuestNumber;
    applyLessonOutcome(data, step);
    const bool saved = saveDataManagerIni();
    data.currency = currency;
    data.upgradeState[kUpgradeGrill] = grill;
    data.position = position;
    data.foodSupply[kMainLessonCity] = mushrooms;
    data.cityEnabled[kMainLessonCity] = licence;
    data.mainQuestNumber = quest;
    return saved;
}

bool typesSideLine(int step) {
    return step == kMainMushroomStep || step == kMainBuyStep || step == kMainQuestPanelStep;
}

}  // namespace

void tutorialMain::step() {
    countMoney();
    if (tutorialStep >= kMainEndStep) {
        // Finished or skipped, the save is rewritten with exactly the record the first business
        // day starts from (the journey's days included), so quitting now loses nothing.
        if (!outcomeSaved_) {
            outcomeSaved_ = true;
            saveSucceeded = saveDataManagerIni() ? 1 : 0;
        }
        if (fadeOut() && !leaving_) {
            leaving_ = true;
            // The opening lesson goes along into the business day and runs there.
            runtime().create<tutorialInGameBegin>().persistent = true;
            runtime().gotoRoom(kRoomInGame);
        }
        return;
    }
    if (dialogueLock == 1) {
        typeCurrentLine();
    } else {
        stepScene();
    }
}

void tutorialMain::stepScene() {
    switch (tutorialStep) {
        case 0:
            if (alphaBlack <= 0) {
                tutorialStep = 1;
                startConversation();
            } else {
                fadeIn();
            }
            break;
        case kMainJourneyStep:
            drive();
            break;
        case kMainMushroomStep:
            holdPlus();
            break;
        default:
            break;
    }
    const std::string side = sideLine();
    if (!side.empty() && stepTypewriter(side)) audio().play("sfxDialogue");
}

void tutorialMain::drive() {
    if (playerMoveTimer < 1) {
        playerMoveTimer = std::round((playerMoveTimer + kJourneySpeed) * 10) / 10;
    } else {
        playerMoveTimer = 0;
        ++playerCurNode;
        // The lesson's days pass without the calendar's weather and month rules.
        if (dataManager* data = findDataManager()) ++data->day;
    }
    if (playerCurNode < playerArrivalTime) {
        const MapPoint centre = getMapCentre();
        const int from = playerDestPoint[playerCurNode];
        const int to = playerDestPoint[playerCurNode + 1];
        const MapPoint p =
            getRoadPoint(cityPointAround(from, centre), controlPointAround(from, to, centre),
                         cityPointAround(to, centre), playerMoveTimer);
        playerX = p.x;
        playerY = p.y;
        return;
    }
    if (dataManager* data = findDataManager()) data->position = kMainLessonCity;
    tutorialStep = kMainJourneyStep + 1;
}

void tutorialMain::holdPlus() {
    if (btnState != 1) return;
    ++resourceTimer;
    // As in the real store, the held button adds by itself, slowly at first.
    if (isHeldRepeatFrame(resourceTimer) && resourceAmmount < kMainMushroomTarget)
        ++resourceAmmount;
}

void tutorialMain::pressStep(double x, double y) {
    const MainStep* s = findMainStep(tutorialStep);
    if (s && s->touch != MainTouch::Tap && s->area.contains(geometry(), x, y)) btnState = 1;
}

void tutorialMain::releaseStep(double x, double y) {
    const int before = tutorialStep;
    if (const MainStep* s = findMainStep(tutorialStep)) {
        switch (s->touch) {
            case MainTouch::Tap:
                if (s->area.contains(geometry(), x, y)) actOn(*s);
                break;
            case MainTouch::Button:
                if (btnState == 1) {
                    btnState = 0;
                    actOn(*s);
                }
                break;
            case MainTouch::Held:
                if (btnState == 1) {
                    btnState = 0;
                    resourceTimer = 0;
                    if (resourceAmmount < kMainMushroomTarget) {
                        ++resourceAmmount;
                        audio().play("sfxTab");
                    }
                    if (resourceAmmount >= kMainMushroomTarget) tutorialStep = kMainBuyStep;
                }
                break;
        }
    }
    // In the store and on the quest panel every release also completes the line being typed.
    if (typesSideLine(before) && typesSideLine(tutorialStep)) finishTypewriter();
}

void tutorialMain::actOn(const MainStep& s) {
    if (s.sound) audio().play("sfxTab");
    dataManager* data = findDataManager();
    if (data) {
        switch (s.effect) {
            case MainEffect::SaveGame:
                // The save panel that follows says so: the new game is really on disk.
                saveSucceeded = saveLessonOutcome(*data, s.step + 1) ? 1 : 0;
                break;
            case MainEffect::PayUpgrade:
                payFromLesson(*data, getUpgradeCost(kUpgradeGrill));
                ++data->upgradeState[kUpgradeGrill];
                break;
            case MainEffect::PayLicence:
                payFromLesson(*data, getUnlockCost());
                data->cityEnabled[kMainLessonCity] = 1;
                break;
            case MainEffect::BuyMushrooms:
                addSaturating(data->foodSupply[kMainLessonCity], resourceAmmount, kMaxFoodStock);
                payFromLesson(*data, getPriceFood(kMainLessonCity) * resourceAmmount);
                break;
            case MainEffect::MainQuestOne:
                data->mainQuestNumber = 1;
                break;
            case MainEffect::PayReward:
                addCurrency(data->currency, getRewardCurrency());
                break;
            case MainEffect::None:
                break;
        }
    }
    tutorialStep = s.step + 1;
    // The store's and the quest panel's lines are done with; the next line types afresh.
    if (s.step == kMainBuyStep || s.step == kMainQuestPanelStep) resetTypewriter();
    if (s.conversation) startConversation();
}

void tutorialMain::forgetPress() {
    btnState = 0;
    resourceTimer = 0;
}

void tutorialMain::skipLesson() {
    dialogueLock = 0;
    dialogueNumber = kMainLastLine + 1;
    if (dataManager* data = findDataManager()) applyLessonOutcome(*data, tutorialStep);
    tutorialStep = kMainEndStep;
}

void tutorialMain::draw() {
    drawScreen();
    drawTutorialMainPopUp(tutorialStep, btnState, resourceAmmount, saveSucceeded);

    const LessonGeometry g = geometry();
    auto& gr = gfx();
    gr.drawSprite(gr.sprite("sprMainTopBar"), 0, 0, g.b);
    if (const dataManager* data = findDataManager()) {
        gr.drawText(platform::Font::Tiny, 1, g.b + kTopBarTextBelowBanner,
                    getDateLine(data->language, data->year, data->month, data->day),
                    {.color = platform::kWhite});
        gr.drawText(platform::Font::Tiny, g.w - kMoneyRightMargin, g.b + kTopBarTextBelowBanner,
                    std::to_string(std::lround(std::fabs(tempCurrency))),
                    {.halign = platform::HAlign::Right, .color = platform::kWhite});
    }

    if (dialogueLock == 1) {
        drawConversationCover();
        drawTutorialStorySpeakerSprite(speakerType, genderFrame());
        drawConversationBox(speakerType, kMentor + speakerType, currentLine(), shownCharacters());
    } else {
        drawSideDialogue();
        drawPointers();
    }
    drawSkip(g.w, gr.spriteHeight(gr.sprite("sprInGameGUIStatusBar")) + g.b);
    drawBlackCover(alphaBlack);
}

void tutorialMain::drawScreen() const {
    const LessonGeometry g = geometry();
    auto& gr = gfx();
    gr.drawSprite(gr.sprite("sprMainWorldMap"), 0, g.c, g.m);
    const MapPoint centre{g.c, g.m};
    const platform::SpriteId enabled = gr.sprite("sprMainMapMarkersEnabled");
    const platform::SpriteId disabled = gr.sprite("sprMainMapMarkersDisabled");
    for (int city = 0; city < kCityCount; ++city) {
        const MapPoint p = cityPointAround(city, centre);
        gr.drawSprite(city < kFirstLockedCity ? enabled : disabled, city, p.x, p.y);
    }
    gr.drawSprite(gr.sprite("sprMainPlayer"), genderFrame(), playerX, playerY);

    const platform::SpriteId button = gr.sprite("sprMainBtn32");
    for (int i = 0; i < static_cast<int>(kBarButtonLeft.size()); ++i)
        gr.drawSprite(button, i, g.c + kBarButtonLeft[i], g.h);
    const bool savePressed = tutorialStep == 5 && btnState == 1;
    gr.drawSprite(gr.sprite("sprMainBtnSave"), savePressed ? 1 : 0, g.c + kSaveButtonLeft, g.h);

    const dataManager* data = findDataManager();
    gr.drawSprite(gr.sprite("sprMainIconMainQuest"), data ? data->mainQuestNumber : 0, 2, g.b + 9);
    if (tutorialStep == kMainQuestIconStep)
        gr.drawSprite(gr.sprite("sprMainIconQuestCompleted"), 0, 20, g.b + 27);
    gr.drawSprite(gr.sprite("sprMainBarQuest"), 0, 2, g.b + 29);
}

void tutorialMain::drawSideDialogue() const {
    const std::string line = sideLine();
    if (line.empty()) return;
    auto& gr = gfx();
    if (tutorialStep == kMainQuestPanelStep) {
        drawDialoguePortrait(gr.sprite("sprTutorialPortraitPenguin"), 0, kDialogueSideOther);
        drawConversationBox(kDialogueSideOther, kMentor, line, shownCharacters());
    } else {
        drawDialoguePortrait(gr.sprite("sprMainDialoguePortraitStore"), kMainLessonCity,
                             kDialogueSideOther);
        drawConversationBox(kDialogueSideOther, kMainLessonCity, line, shownCharacters());
    }
}

void tutorialMain::drawPointers() const {
    drawLessonPointers(mainPointers(), tutorialStep, geometry());
}
