/*
 * Keeps the service's banner in step with the current room and files the service's reports as
 * text. After the constructor has set the service up, two paths run side by side: a repeating
 * alarm compares the room with the one last seen, and each step drains the waiting events into the
 * records. The room checks rely on currentRoom, the event records on a table of member pointers.
 */
#include "ads/ad_banner_manager.h"

#include <array>

#include "ads/ad_settings.h"
#include "ads/banner_rooms.h"
#include "ads/original_banner.h"
#include "platform/runtime.h"

namespace {

// A room entered and left again between two checks goes unnoticed.
constexpr int kRoomCheckFrames = 5;

// Which record each report of the service lands in.
struct EventRecord {
    const char* type;
    // Member pointers let one loop write to whichever record a row names.
    std::string adBannerManager::*event;
    std::string adBannerManager::*error;
};

namespace ev = platform::bannerEvent;
using M = adBannerManager;
// The size must equal the number of rows: a larger one would leave rows with a null type, which
// recordEvent cannot compare. Reports of one kind share a record, so a later one overwrites an
// earlier one.
constexpr std::array<EventRecord, 17> kEventRecords{{
    {ev::kInterstitialDisplayed, &M::lastInterstitialEvent, &M::lastInterstitialError},
    {ev::kInterstitialCached, &M::lastInterstitialEvent, &M::lastInterstitialError},
    {ev::kInterstitialFailed, &M::lastInterstitialEvent, &M::lastInterstitialError},
    {ev::kInterstitialDismissed, &M::lastInterstitialEvent, &M::lastInterstitialError},
    {ev::kInterstitialClosed, &M::lastInterstitialEvent, &M::lastInterstitialError},
    {ev::kInterstitialClicked, &M::lastInterstitialEvent, &M::lastInterstitialError},
    {ev::kVideoDisplayed, &M::lastVideoEvent, &M::lastVideoError},
    {ev::kVideoCached, &M::lastVideoEvent, &M::lastVideoError},
    {ev::kVideoFailed, &M::lastVideoEvent, &M::lastVideoError},
    {ev::kVideoEnded, &M::lastVideoEvent, &M::lastVideoError},
    {ev::kVideoClicked, &M::lastVideoEvent, &M::lastVideoError},
    {ev::kBannerDisplayed, &M::lastBannerEvent, &M::lastBannerError},
    {ev::kBannerCached, &M::lastBannerEvent, &M::lastBannerError},
    {ev::kBannerFailed, &M::lastBannerEvent, &M::lastBannerError},
    {ev::kBannerDismissed, &M::lastBannerEvent, &M::lastBannerError},
    {ev::kBannerClicked, &M::lastBannerEvent, &M::lastBannerError},
    {ev::kBannerRemoved, &M::lastBannerEvent, &M::lastBannerError},
}};

}  // namespace

adBannerManager::adBannerManager() {
    persistent = true;
    auto& rt = runtime();
    auto& service = rt.bannerAds();
    service.addTestDevice(std::string(kAdTestDeviceId));
    // The player is not asked.
    service.setConsent(true);
    // Only Android initialises the service and prepares a banner; the calls to show and remove it
    // are made on every platform.
    if (device().platform() == platform::PlatformType::Android) {
        service.initialise(std::string(kAdBannerApplicationId));
        service.prepareBanner(std::string(kAdBannerUnitId));
    }
    currentRoom = rt.roomName();
    // Later the banner follows room changes only; made in a banner room, it shows at once.
    if (checkRoomAdBanner(currentRoom)) service.showBannerAtTop();
    childBanner = &rt.create<originalBanner>();
    alarm[0] = kRoomCheckFrames;
}

void adBannerManager::onAlarm(int timer) {
    if (timer != 0) return;
    // Arming the alarm again on each firing keeps the check repeating.
    alarm[0] = kRoomCheckFrames;
    checkRoomChange();
}

// Entering a banner room from a plain one shows the banner, and the way back removes it. Moving
// between two plain rooms just calls removeBanner again.
void adBannerManager::checkRoomChange() {
    const std::string& room = runtime().roomName();
    if (room == currentRoom) return;
    auto& service = runtime().bannerAds();
    // Between two banner rooms the banner stays as it is.
    if (!checkRoomAdBanner(room)) service.removeBanner();
    if (!checkRoomAdBanner(currentRoom) && checkRoomAdBanner(room)) service.showBannerAtTop();
    // Stored last, because the test above still needs the room being left.
    currentRoom = room;
}

void adBannerManager::step() {
    for (const platform::AdEvent& event : runtime().bannerAds().takeEvents()) recordEvent(event);
}

// A completed rewarded video fills its own three fields and returns early. Other types are looked
// up in the table, and one that is not listed changes nothing.
void adBannerManager::recordEvent(const platform::AdEvent& event) {
    const std::string type = platform::adEventValue(event, "type");
    if (type == ev::kRewardedVideoCompleted) {
        // Only the exact text "1" counts as rewarded; "true" would give 0.
        rewardedVideoRewarded = platform::adEventValue(event, "rewarded") == "1" ? 1 : 0;
        rewardedVideoAmount = platform::adEventValue(event, "amount");
        rewardedVideoCurrency = platform::adEventValue(event, "currency");
        return;
    }
    for (const EventRecord& r : kEventRecords)
        if (type == r.type) {
            this->*r.event = type;
            // Written for successes too, so an old error code does not outlast the next report of
            // its kind.
            this->*r.error = platform::adEventValue(event, "error_code");
            return;
        }
}
