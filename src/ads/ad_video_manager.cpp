/*
 * Starts the rewarded video service and hands its reports to handler methods chosen by event type.
 * Each step drains the waiting events, so the handlers run within the game's step, and the fields
 * they set keep the latest values. A finished video leads to the reward, an error to a message
 * box.
 */
#include "ads/ad_video_manager.h"

#include <array>

#include "ads/ad_settings.h"
#include "ads/rewarded_video.h"
#include "platform/runtime.h"

namespace {

struct EventHandler {
    const char* type;
    void (adVideoManager::*handle)(const platform::AdEvent&);
};

}  // namespace

adVideoManager::adVideoManager() {
    persistent = true;
    if (rewardedVideoServiceExists()) runtime().videoAds().initialise(std::string(kAdVideoGameId));
}

void adVideoManager::step() {
    namespace ev = platform::videoEvent;
    static constexpr std::array<EventHandler, 4> kHandlers{{
        {ev::kFinished, &adVideoManager::onFinished},
        {ev::kStarted, &adVideoManager::onStarted},
        {ev::kError, &adVideoManager::onError},
        {ev::kReady, &adVideoManager::onReady},
    }};
    for (const platform::AdEvent& event : runtime().videoAds().takeEvents()) {
        const std::string type = platform::adEventValue(event, "type");
        // An event whose type has no row here is dropped.
        for (const EventHandler& h : kHandlers)
            if (type == h.type) (this->*h.handle)(event);
    }
}

// Both fields are set before the reward call, so they already describe this video when it runs.
void adVideoManager::onFinished(const platform::AdEvent& event) {
    placementId = platform::adEventValue(event, "placementId");
    finishState = platform::adEventValue(event, "finishState");
    // A skipped video pays as well.
    getRewardedAdsReward();
}

void adVideoManager::onStarted(const platform::AdEvent& event) {
    placementId = platform::adEventValue(event, "placementId");
}

// Error "5" with message "no fill" shows "Did Error [5] no fill"; placementId keeps its earlier
// value.
void adVideoManager::onError(const platform::AdEvent& event) {
    errorType = platform::adEventValue(event, "error");
    errorMessage = platform::adEventValue(event, "message");
    device().messageBox("Skewer Road", "Did Error [" + errorType + "] " + errorMessage);
}

void adVideoManager::onReady(const platform::AdEvent& event) {
    placementId = platform::adEventValue(event, "placementId");
    runtime().videoAds().setConsent(true);
}
