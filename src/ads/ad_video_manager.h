#pragma once

#include <string>

#include "platform/ad_service.h"
#include "platform/instance.h"

// Talks to the rewarded-video service for the whole run and pays the reward when it reports a
// finished video.
class adVideoManager : public platform::Instance {
  public:
    adVideoManager();
    void step() override;

    // What the last report said; kept for inspection only.
    std::string placementId, finishState, errorType, errorMessage;

  private:
    void onFinished(const platform::AdEvent& event);
    void onStarted(const platform::AdEvent& event);
    void onError(const platform::AdEvent& event);
    void onReady(const platform::AdEvent& event);
};
