#include "ads/rewarded_video.h"

#include <cstdint>
#include <string>

#include "platform/runtime.h"
#include "progress/quests/gui_main_pop_up_reward.h"
#include "progress/quests/quest_targets.h"
#include "state/data_manager.h"
#include "state/saturating.h"
#include "world_map/sys_main.h"

namespace {

constexpr std::int64_t kWaitSeconds = 15 * 60;

platform::Device& device() {
    return platform::Runtime::current().device();
}

int minuteOfDayNow() {
    const platform::ClockTime now = device().clock();
    return now.hour * 60 + now.minute;
}

}  // namespace

bool rewardedVideoServiceExists() {
    return platform::Runtime::current().device().offersRewardedVideos();
}

void showRewardedVideo(std::string_view placement) {
    platform::Runtime::current().videoAds().show(std::string(placement));
}

int rewardWaitAt(std::int64_t now, std::int64_t lastReward) {
    // 0 and -1 mean that no reward has been paid (a fresh record, a new game, an older file).
    if (lastReward <= 0) return 0;
    // A clock put back before the reward does not stretch the wait: it never runs longer than
    // the fifteen minutes from the reward itself.
    return now >= lastReward && now < lastReward + kWaitSeconds ? 1 : 0;
}

int checkGetRewarded() {
    const dataManager* data = findDataManager();
    if (!data) return 0;
    return rewardWaitAt(device().secondsSinceEpoch(), data->timeGetRewards);
}

void getRewardedAdsReward() {
    dataManager* data = findDataManager();
    if (!data) return;
    data->timeGetRewards = device().secondsSinceEpoch();
    // Older builds read only the minute of the day.
    data->dateGetRewards = minuteOfDayNow();
    const int amount = getRewardCurrency();
    addCurrency(data->currency, amount);
    // Elsewhere the money and the minute are recorded all the same.
    if (sysMain* system = findSysMain()) {
        system->popUpState = 1;
        if (guiMainPopUpReward* panel = system->childPopUpReward.get()) panel->showReward(amount);
    }
}
