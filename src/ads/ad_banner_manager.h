#pragma once

#include <string>

#include "platform/ad_service.h"
#include "platform/instance.h"

class originalBanner;

// Talks to the banner service for the whole run: prepares the banner once, then every few
// frames shows or removes it as the game moves between rooms with and without the strip. It
// also raises the house banner that fills the strip whenever the service shows nothing.
class adBannerManager : public platform::Instance {
  public:
    adBannerManager();
    void step() override;
    void onAlarm(int timer) override;

    // The room seen at the last check.
    std::string currentRoom;
    // The last report of each kind of advertisement and its error code; kept for inspection
    // only, the game goes on whatever the service says.
    std::string lastInterstitialEvent, lastInterstitialError;
    std::string lastVideoEvent, lastVideoError;
    std::string lastBannerEvent, lastBannerError;
    // The last rewarded video this service reported; the game never asks it for one.
    int rewardedVideoRewarded = 0;
    std::string rewardedVideoAmount, rewardedVideoCurrency;

    platform::Handle<originalBanner> childBanner;

  private:
    void checkRoomChange();
    void recordEvent(const platform::AdEvent& event);
};
