#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/ad_service.h"

namespace platform {

// Requests that finish some frames later, as a service's network calls do.
class AdTimeline {
  public:
    void after(int frames, std::function<void()> action);
    void advance();
    void report(AdEvent event) { arrived_.push_back(std::move(event)); }
    std::vector<AdEvent> take();

  private:
    struct Pending {
        int framesLeft;
        std::function<void()> action;
    };
    std::vector<Pending> pending_;
    std::vector<AdEvent> arrived_;
};

// A banner service for machines without its SDK. It keeps what the game told it, takes the time
// a network takes and reports what a real service reports; it draws nothing, so the strip shows
// what lies under it, as when a real banner has not loaded.
class SimulatedBannerService : public BannerAdService {
  public:
    static constexpr int kLoadFrames = 45;
    static constexpr int kShowFrames = 2;
    // A banner that failed to load is asked for again after a minute, as the services do.
    static constexpr int kRetryFrames = 3600;
    // The services' error codes for a malformed request and for a missing network.
    static constexpr const char* kErrorInvalidRequest = "1";
    static constexpr const char* kErrorNetwork = "2";

    void addTestDevice(const std::string& deviceId) override { testDevices.push_back(deviceId); }
    void setConsent(bool given) override { consent = given; }
    void initialise(const std::string& id) override;
    void prepareBanner(const std::string& unitId) override;
    void showBannerAtTop() override;
    void removeBanner() override;
    bool bannerVisible() const override { return visible_; }
    void advanceFrame() override { timeline_.advance(); }
    std::vector<AdEvent> takeEvents() override { return timeline_.take(); }

    bool initialised() const { return !applicationId.empty(); }
    bool bannerLoaded() const { return loaded_; }

    // Whether the network answers; a host or a test may cut it.
    bool connected = true;
    // What the game has told the service.
    std::vector<std::string> testDevices;
    bool consent = false;
    std::string applicationId, bannerUnitId;

  private:
    void finishLoad();
    void display();

    AdTimeline timeline_;
    bool loading_ = false, loaded_ = false, wanted_ = false, visible_ = false;
};

// A rewarded-video service for machines without its SDK. After initialisation it loads each
// placement of its dashboard and reports it ready; a shown video plays for a while over the game
// (nothing is drawn) and is reported started and finished, and the placement is loaded again.
class SimulatedVideoService : public RewardedVideoService {
  public:
    static constexpr int kLoadFrames = 60;
    static constexpr int kStartFrames = 3;
    static constexpr int kRetryFrames = 3600;

    // A new project of such a service starts with these two placements.
    explicit SimulatedVideoService(std::vector<std::string> placements = {"video",
                                                                          "rewardedVideo"});

    void initialise(const std::string& id) override;
    void setConsent(bool given) override;
    void show(const std::string& placement) override;
    void advanceFrame() override { timeline_.advance(); }
    std::vector<AdEvent> takeEvents() override { return timeline_.take(); }

    bool initialised() const { return !gameId.empty(); }
    bool ready(const std::string& placement) const { return ready_.count(placement) > 0; }
    bool playing() const { return playing_; }

    bool connected = true;
    // How long a video runs, and how the viewer leaves it ("COMPLETED", "SKIPPED", "ERROR").
    int videoFrames = 300;
    std::string finishState = "COMPLETED";
    // What the game has told the service.
    std::string gameId;
    bool consent = false;
    int consentDeclarations = 0;
    int videosShown = 0;

  private:
    void load(const std::string& placement);
    void reportError(const std::string& type, const std::string& message);

    std::vector<std::string> placements_;
    std::set<std::string> ready_;
    AdTimeline timeline_;
    bool playing_ = false;
};

}  // namespace platform
