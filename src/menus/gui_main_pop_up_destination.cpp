/*
 * Runs the card of one city on the map. Its content follows from cityNumber and arrivalTime,
 * neither of which is set here, and from the record, which is looked up anew on each use. A press
 * only marks a button in btnState; the release acts on the marks, so the main button leads to the
 * licence panel, a journey or the start of business. Drawing reads the same marks to pick frames,
 * and takes the main button's picture from the mode.
 */
#include "menus/gui_main_pop_up_destination.h"

#include <algorithm>

#include "business_day/check_business_availiable.h"
#include "menus/gui_main_pop_up_store.h"
#include "menus/gui_main_pop_up_unlock.h"
#include "menus/reputation_gauge.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "progress/banners/notification_requests.h"
#include "state/data_manager.h"
#include "text/city_names.h"
#include "text/interface_labels.h"
#include "text/language.h"
#include "world_map/city_main.h"
#include "world_map/player_main.h"
#include "world_map/sys_main.h"

namespace {

constexpr int kMainButton = 0;
constexpr int kCloseButton = 1;
constexpr int kShopButton = 2;
constexpr int kWarningMoreFood = 1;

// Touch rectangles around the room's centre: left, right, top, bottom.
struct ButtonSpan {
    int button;
    double left, right, top, bottom;
};
// The left and top offsets match the points where drawWhileOpen places the pictures, so the two
// must change together. With the centre at 90, 160 the shop button spans x from 137 to 157 and y
// from 143 to 163.
constexpr std::array<ButtonSpan, 3> kButtonSpans{{
    {kMainButton, -70, 0, 20, 36},
    {kCloseButton, 0, 70, 20, 36},
    {kShopButton, 47, 67, -17, 3},
}};

struct ModeFrames {
    DestinationMode mode;
    ButtonFrames frames;
};
constexpr std::array<ModeFrames, 3> kModeFrames{{
    {DestinationMode::Business, {0, 1}},
    {DestinationMode::Travel, {2, 3}},
    {DestinationMode::Licence, {4, 5}},
}};
constexpr ButtonFrames kCloseFrames{6, 7};
constexpr int kShopUnavailableFrame = 2;

}  // namespace

// No days away outranks the licence: (0, 0) and (1, 0) both give Business, while (0, 2) gives
// Licence and (1, 2) gives Travel.
DestinationMode getDestinationMode(int cityLicensed, int arrivalTime) {
    if (arrivalTime == 0) return DestinationMode::Business;
    return cityLicensed == 1 ? DestinationMode::Travel : DestinationMode::Licence;
}

ButtonFrames getDestinationButtonFrames(DestinationMode mode) {
    for (const ModeFrames& m : kModeFrames)
        if (m.mode == mode) return m.frames;
    return kModeFrames[0].frames;
}

std::string getArrivalDaysText(int language, int days) {
    return getDaysText(language, days);
}

std::string getArrivalDaysText(int days) {
    return getDaysText(kLanguageEnglish, days);
}

guiMainPopUpDestination::guiMainPopUpDestination() {
    keepPressFlags({btnState});
    auto& g = gfx();
    panel_ = g.sprite("sprMainPopUpDestination");
    button_ = g.sprite("sprMainPopUpDestinationBtn");
    shopButton_ = g.sprite("sprMainPopUpDestinationBtnShop");
    iconWeather_ = g.sprite("sprMainPopUpDestinationIconWeather");
    iconFood_ = g.sprite("sprMainPopUpDestinationIconFood");
    iconDelay_ = g.sprite("sprMainPopUpDestinationIconDelay");
}

DestinationMode guiMainPopUpDestination::mode() const {
    const dataManager* data = findDataManager();
    // Out of range, as with the initial -1, the city counts as locked, which also keeps the array
    // from being read outside its bounds.
    const bool known = data && cityNumber >= 0 && cityNumber < kCityCount;
    return getDestinationMode(known ? data->cityEnabled[cityNumber] : 0, arrivalTime);
}

bool guiMainPopUpDestination::truckIsHere() const {
    const dataManager* data = findDataManager();
    return data && data->position == cityNumber;
}

bool guiMainPopUpDestination::coveredByPanelAbove() const {
    const sysMain* system = parentsSystem.get();
    if (!system) return false;
    const guiMainPopUpStore* store = system->childPopUpStore.get();
    const guiMainPopUpUnlock* unlock = system->childPopUpUnlock.get();
    return (store && store->enabled == 1) || (unlock && unlock->enabled == 1);
}

void guiMainPopUpDestination::pressWhileOpen(double x, double y) {
    // While the store or licence panel is open no flag is set, so the release that follows finds
    // nothing to do here.
    if (coveredByPanelAbove()) return;
    const MapPoint c = centre();
    for (const ButtonSpan& s : kButtonSpans) {
        if (s.button == kShopButton && !truckIsHere()) continue;
        const platform::Rect r{c.x + s.left, c.y + s.top, c.x + s.right, c.y + s.bottom};
        if (platform::strictlyInside(r, x, y)) btnState[s.button] = 1;
    }
}

// Order matters: closing the card, whether through travel or the close button, clears all of
// btnState by way of `enabled`, so the later tests in this method read 0.
void guiMainPopUpDestination::releaseWhileOpen(double, double) {
    sysMain* system = parentsSystem.get();
    if (btnState[kMainButton] == 1) {
        btnState[kMainButton] = 0;
        pressMainButton();
    }
    if (btnState[kCloseButton] == 1) {
        closePanel();
        audio().play("sfxTab");
    }
    // The truck may have left since the press; the market only serves the city it stands in.
    if (btnState[kShopButton] == 1 && system && truckIsHere())
        system->openPanel(system->childPopUpStore.get());
    btnState.fill(0);
}

void guiMainPopUpDestination::pressMainButton() {
    sysMain* system = parentsSystem.get();
    const dataManager* data = findDataManager();
    if (!system || !data || cityNumber < 0 || cityNumber >= kCityCount) return;
    // The licence comes first: a locked city never starts a journey.
    if (data->cityEnabled[cityNumber] != 1) {
        guiMainPopUpUnlock* unlock = system->childPopUpUnlock.get();
        // Set before opening, so the licence panel already has its city when it appears.
        if (unlock) unlock->cityNumber = cityNumber;
        system->openPanel(unlock);
    } else if (arrivalTime > 0) {
        travel();
    } else {
        openForBusiness();
    }
}

// Relies on pressMainButton having checked the system, the record and the city. The old
// playerPosition must reach startPoint before it is overwritten: going from city 2 to city 5 in 3
// days gives startPoint 2 and startJourney(5, 3), and only then do both positions become 5.
void guiMainPopUpDestination::travel() {
    sysMain* system = parentsSystem.get();
    dataManager* data = findDataManager();
    closePanel();
    // The record holds the destination from the start, so a save on the road keeps it.
    if (playerMain* truck = system->childPlayer.get()) {
        truck->startPoint = system->playerPosition;
        truck->startJourney(cityNumber, arrivalTime);
    }
    system->playerPosition = cityNumber;
    data->position = cityNumber;
    audio().play("sfxTab");
}

// Success only raises inGameState and leaves the card open; a refusal raises a warning with the
// disabled sound and leaves inGameState alone.
void guiMainPopUpDestination::openForBusiness() {
    if (checkBusinessAvailiable() == 1) {
        parentsSystem->inGameState = 1;
        audio().play("sfxTab");
    } else {
        createWarningtAlarm(kWarningMoreFood);
        audio().play("sfxDisabled");
    }
}

void guiMainPopUpDestination::drawWhileOpen() {
    const dataManager* data = findDataManager();
    if (!data || cityNumber < 0 || cityNumber >= kCityCount) return;
    auto& g = gfx();
    const MapPoint c = centre();
    g.drawSprite(panel_, 0, c.x, c.y);

    // For a licensed city 2 days away mode() is Travel, giving frame 2, or 3 while pressed.
    const ButtonFrames frames = getDestinationButtonFrames(mode());
    g.drawSprite(button_, btnState[kMainButton] ? frames.pressed : frames.up, c.x - 70, c.y + 20);
    g.drawSprite(button_, btnState[kCloseButton] ? kCloseFrames.pressed : kCloseFrames.up, c.x,
                 c.y + 20);
    // The press flag doubles as the frame, 0 up and 1 pressed; frame 2 replaces it while the truck
    // is elsewhere.
    const int shopFrame = truckIsHere() ? btnState[kShopButton] : kShopUnavailableFrame;
    g.drawSprite(shopButton_, shopFrame, c.x + 47, c.y - 17);

    g.drawSprite(cityMarkerSprite(cityNumber), cityNumber, c.x - 23, c.y - 7);
    // The days of travel pick the forecast entry: 0 reads the first, and a journey of
    // kForecastDays days or more shows the last one.
    const int day = std::clamp(arrivalTime, 0, kForecastDays - 1);
    g.drawSprite(iconWeather_, data->weather[cityNumber][day], c.x - 35, c.y);
    // A city's market sells the food kind with the city's own number.
    g.drawSprite(iconFood_, cityNumber, c.x + 54, c.y - 19);
    g.drawSprite(iconDelay_, 0, c.x - 34, c.y + 7);

    using platform::HAlign;
    using platform::VAlign;
    const platform::Font font = platform::Font::General;
    const int language = data->language;
    g.drawText(font, c.x - 22, c.y + 7, getLabel(language, Label::Arrival),
               {.halign = HAlign::Left, .valign = VAlign::Middle});
    g.drawText(font, c.x + 67, c.y + 7, getArrivalDaysText(language, arrivalTime),
               {.halign = HAlign::Right, .valign = VAlign::Middle});
    g.drawText(font, c.x + 17, c.y - 18, getDestinationName(language, cityNumber),
               {.halign = HAlign::Center, .valign = VAlign::Middle});
    drawReputationGauge(kReputationGaugeWide, data->reputation[cityNumber], c.x - 8, c.y - 3);
}
