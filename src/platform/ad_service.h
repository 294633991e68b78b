#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform {

// One report of an advertising service: key-and-value pairs, always with a "type" key. Reports
// arrive some frames after the request that caused them, as the services work on their own.
using AdEvent = std::map<std::string, std::string, std::less<>>;

// The value of a key, or an empty text when the report has none.
inline std::string adEventValue(const AdEvent& event, const std::string& key) {
    auto found = event.find(key);
    return found == event.end() ? std::string() : found->second;
}

// The "type" values a banner and interstitial service reports, with the keys they carry.
namespace bannerEvent {
inline constexpr const char* kInterstitialDisplayed = "interstitial_displayed";
inline constexpr const char* kInterstitialCached = "interstitial_cached";
inline constexpr const char* kInterstitialFailed = "interstitial_failed";  // "error_code"
inline constexpr const char* kInterstitialDismissed = "interstitial_dismissed";
inline constexpr const char* kInterstitialClosed = "interstitial_closed";
inline constexpr const char* kInterstitialClicked = "interstitial_clicked";
inline constexpr const char* kVideoDisplayed = "video_displayed";
inline constexpr const char* kVideoCached = "video_cached";
inline constexpr const char* kVideoFailed = "video_failed";  // "error_code"
inline constexpr const char* kVideoEnded = "video_ended";
inline constexpr const char* kVideoClicked = "video_clicked";
inline constexpr const char* kBannerDisplayed = "banner_displayed";
inline constexpr const char* kBannerCached = "banner_cached";
inline constexpr const char* kBannerFailed = "banner_failed";  // "error_code"
inline constexpr const char* kBannerDismissed = "banner_dismissed";
inline constexpr const char* kBannerClicked = "banner_clicked";
inline constexpr const char* kBannerRemoved = "banner_removed";
// "rewarded" ("1" or "0"), "amount", "currency"
inline constexpr const char* kRewardedVideoCompleted = "rewarded_video_completed";
}  // namespace bannerEvent

// The "type" values a rewarded-video service reports.
namespace videoEvent {
inline constexpr const char* kReady = "ready";        // "placementId"
inline constexpr const char* kStarted = "started";    // "placementId"
inline constexpr const char* kFinished = "finished";  // "placementId", "finishState"
inline constexpr const char* kError = "error";        // "error", "message"
}  // namespace videoEvent

// A banner and interstitial advertising service. Before it is initialised it shows nothing.
class BannerAdService {
  public:
    virtual ~BannerAdService() = default;
    virtual void addTestDevice(const std::string& deviceId) = 0;
    virtual void setConsent(bool given) = 0;
    virtual void initialise(const std::string& applicationId) = 0;
    // Loads a full-width banner whose height the service fits to the screen.
    virtual void prepareBanner(const std::string& unitId) = 0;
    // Lays the banner over the top of the screen once it has loaded.
    virtual void showBannerAtTop() = 0;
    virtual void removeBanner() = 0;
    // Whether a banner lies over the screen now.
    virtual bool bannerVisible() const = 0;
    // The service's own work between two frames; the runtime calls it at each frame's start.
    virtual void advanceFrame() = 0;
    // The reports that have arrived since the last call, oldest first.
    virtual std::vector<AdEvent> takeEvents() = 0;
};

// A rewarded-video advertising service, showing its videos over the game by placement name.
class RewardedVideoService {
  public:
    virtual ~RewardedVideoService() = default;
    virtual void initialise(const std::string& gameId) = 0;
    virtual void setConsent(bool given) = 0;
    virtual void show(const std::string& placement) = 0;
    virtual void advanceFrame() = 0;
    virtual std::vector<AdEvent> takeEvents() = 0;
};

}  // namespace platform
