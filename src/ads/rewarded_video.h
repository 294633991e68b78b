#pragma once

#include <cstdint>
#include <string_view>

// The rewarded placement the main screen asks for.
inline constexpr std::string_view kRewardedPlacement = "rewardedVideo";

// Whether this build has a rewarded-video service: only Android's. Elsewhere the icon is neither
// drawn nor touched, since a tap on it could never show anything.
bool rewardedVideoServiceExists();

// Asks the video service to show a placement. The service answers some frames later; a
// finished video pays through getRewardedAdsReward.
void showRewardedVideo(std::string_view placement);

// 0 when a rewarded video may be shown, 1 while the 15-minute wait after the last reward runs,
// read from the device's clock and timeGetRewards.
int checkGetRewarded();
// The same rule for two moments in seconds since 1970; a last reward of 0 or -1 means none.
int rewardWaitAt(std::int64_t now, std::int64_t lastReward);

// Pays a watched video: notes the moment (and, for older builds, the minute of the day), adds
// the reward to the money and, on the main screen, shows it in the reward panel.
void getRewardedAdsReward();
