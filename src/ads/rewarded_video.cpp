#include "ads/rewarded_video.h"

#include <string>

#include "platform/runtime.h"
#include "progress/quests/gui_main_pop_up_reward.h"
#include "progress/quests/quest_targets.h"
#include "state/data_manager.h"
#include "world_map/sys_main.h"

namespace {

constexpr int kWaitMinutes = 15;
// From this minute on the wait runs past midnight into the next day's first minutes.
constexpr int kLastMinuteWithinDay = 24 * 60 - kWaitMinutes;

int minuteOfDayNow() {
    const platform::ClockTime now = platform::Runtime::current().device().clock();
    return now.hour * 60 + now.minute;
}

}  // namespace

bool rewardedVideoServiceExists() {
    return platform::Runtime::current().device().platform() == platform::PlatformType::Android;
}

void showRewardedVideo(std::string_view placement) {
    platform::Runtime::current().videoAds().show(std::string(placement));
}

int rewardWaitAt(int minuteNow, int lastRewardMinute) {
    // Only the minute of the day is stored, so the wait repeats at the same hours on later days.
    if (lastRewardMinute < kLastMinuteWithinDay)
        return minuteNow >= lastRewardMinute + kWaitMinutes ? 0 : 1;
    // A wait that crosses midnight: the rest of that evening and the first minutes after.
    const bool sameEvening = minuteNow >= lastRewardMinute;
    const bool justAfterMidnight = minuteNow < lastRewardMinute - kLastMinuteWithinDay;
    return sameEvening || justAfterMidnight ? 1 : 0;
}

int checkGetRewarded() {
    const dataManager* data = findDataManager();
    if (!data) return 0;
    return rewardWaitAt(minuteOfDayNow(), data->dateGetRewards);
}

void getRewardedAdsReward() {
    dataManager* data = findDataManager();
    if (!data) return;
    data->dateGetRewards = minuteOfDayNow();
    const int amount = getRewardCurrency();
    data->currency += amount;
    // Elsewhere the money and the minute are recorded all the same.
    if (sysMain* system = findSysMain()) {
        system->popUpState = 1;
        if (guiMainPopUpReward* panel = system->childPopUpReward.get()) panel->showReward(amount);
    }
}
