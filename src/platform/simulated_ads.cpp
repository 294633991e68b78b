/*
 * Imitates ad services by queuing replies as actions that run some frames later. Requests from the
 * game check the state flags and queue work; advance runs what has come due, and those actions
 * change the flags and report events, which wait until take hands them over. Unless frames are
 * advanced, nothing loads, shows or finishes.
 */
#include "platform/simulated_ads.h"

#include <algorithm>

namespace platform {

void AdTimeline::after(int frames, std::function<void()> action) {
    // At least one frame, because advance counts down before it tests for zero: a count of 0 would
    // go to -1 and be dropped without running.
    pending_.push_back({std::max(frames, 1), std::move(action)});
}

void AdTimeline::advance() {
    // Actions may ask for more; those start counting on the next frame.
    std::vector<std::function<void()>> due;
    for (Pending& p : pending_)
        if (--p.framesLeft == 0) due.push_back(std::move(p.action));
    std::erase_if(pending_, [](const Pending& p) { return p.framesLeft <= 0; });
    // Run only after the sweep of pending_, since an action may call after and grow that vector,
    // which would break a loop still walking it.
    for (auto& action : due) action();
}

std::vector<AdEvent> AdTimeline::take() {
    std::vector<AdEvent> out;
    out.swap(arrived_);
    return out;
}

void SimulatedBannerService::initialise(const std::string& id) {
    applicationId = id;
}

void SimulatedBannerService::prepareBanner(const std::string& unitId) {
    if (!initialised() || loading_) return;
    bannerUnitId = unitId;
    // wanted_ is left as it is, so a banner that replaces one on show appears by itself once
    // loaded.
    loaded_ = visible_ = false;
    loading_ = true;
    timeline_.after(kLoadFrames, [this] { finishLoad(); });
}

void SimulatedBannerService::finishLoad() {
    if (bannerUnitId.empty()) {
        loading_ = false;
        timeline_.report(
            {{"type", bannerEvent::kBannerFailed}, {"error_code", kErrorInvalidRequest}});
        return;
    }
    if (!connected) {
        timeline_.report({{"type", bannerEvent::kBannerFailed}, {"error_code", kErrorNetwork}});
        // loading_ stays true through the wait, so prepareBanner is ignored while a retry is
        // pending.
        timeline_.after(kRetryFrames, [this] { finishLoad(); });
        return;
    }
    loading_ = false;
    loaded_ = true;
    timeline_.report({{"type", bannerEvent::kBannerCached}});
    if (wanted_) display();
}

void SimulatedBannerService::showBannerAtTop() {
    if (!initialised()) return;
    wanted_ = true;
    if (loaded_ && !visible_) timeline_.after(kShowFrames, [this] { display(); });
}

void SimulatedBannerService::display() {
    // Checked again because the frames since showBannerAtTop may have brought a removeBanner, or a
    // second show whose own display is also queued.
    if (!wanted_ || !loaded_ || visible_) return;
    visible_ = true;
    timeline_.report({{"type", bannerEvent::kBannerDisplayed}});
}

void SimulatedBannerService::removeBanner() {
    if (!initialised()) return;
    wanted_ = false;
    if (!visible_) return;
    // loaded_ stays set, so a later show needs no new load.
    visible_ = false;
    timeline_.after(1, [this] { timeline_.report({{"type", bannerEvent::kBannerRemoved}}); });
}

SimulatedVideoService::SimulatedVideoService(std::vector<std::string> placements)
    : placements_(std::move(placements)) {}

void SimulatedVideoService::initialise(const std::string& id) {
    if (initialised() || id.empty()) return;
    gameId = id;
    for (const std::string& p : placements_) timeline_.after(kLoadFrames, [this, p] { load(p); });
}

void SimulatedVideoService::setConsent(bool given) {
    consent = given;
    ++consentDeclarations;
}

void SimulatedVideoService::load(const std::string& placement) {
    if (!connected) {
        timeline_.after(kRetryFrames, [this, placement] { load(placement); });
        return;
    }
    ready_.insert(placement);
    timeline_.report({{"type", videoEvent::kReady}, {"placementId", placement}});
}

void SimulatedVideoService::reportError(const std::string& type, const std::string& message) {
    timeline_.after(1, [this, type, message] {
        timeline_.report({{"type", videoEvent::kError}, {"error", type}, {"message", message}});
    });
}

void SimulatedVideoService::show(const std::string& placement) {
    // A real video covers the screen, so no second request can come while one plays.
    if (!initialised() || playing_) return;
    if (std::find(placements_.begin(), placements_.end(), placement) == placements_.end()) {
        reportError("INVALID_ARGUMENT", "No placement named " + placement);
        return;
    }
    if (!ready(placement)) {
        reportError("SHOW_ERROR", "Placement " + placement + " is not ready");
        return;
    }
    ready_.erase(placement);
    // Set at once, ahead of the started event, so a second show in the frames between is ignored.
    playing_ = true;
    ++videosShown;
    timeline_.after(kStartFrames, [this, placement] {
        timeline_.report({{"type", videoEvent::kStarted}, {"placementId", placement}});
    });
    // With the default 300 frames the video finishes 303 frames after show and, if connected, its
    // placement is ready again at 363. videoFrames is read here, finishState only when the video
    // ends.
    timeline_.after(kStartFrames + videoFrames, [this, placement] {
        playing_ = false;
        timeline_.report({{"type", videoEvent::kFinished},
                          {"placementId", placement},
                          {"finishState", finishState}});
        timeline_.after(kLoadFrames, [this, placement] { load(placement); });
    });
}

}  // namespace platform
