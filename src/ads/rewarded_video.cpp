#include "ads/rewarded_video.h"

#include "platform/runtime.h"
#include "state/data_manager.h"

namespace {

constexpr int kWaitMinutes = 15;
// From this minute on the wait runs past midnight into the next day's first minutes.
constexpr int kLastMinuteWithinDay = 24 * 60 - kWaitMinutes;

}  // namespace

void showRewardedVideo(std::string_view) {}

int rewardWaitAt(int minuteNow, int lastRewardMinute) {
    // Only the minute of the day is stored, so the wait repeats at the same hours on later days.
    if (lastRewardMinute < kLastMinuteWithinDay)
        return minuteNow >= lastRewardMinute + kWaitMinutes ? 0 : 1;
    const bool sameEvening = minuteNow >= lastRewardMinute;
    const bool justAfterMidnight = minuteNow < lastRewardMinute - kLastMinuteWithinDay;
    return sameEvening || justAfterMidnight ? 1 : 0;
}

int checkGetRewarded() {
    const dataManager* data = findDataManager();
    if (!data) return 0;
    const platform::ClockTime now = platform::Runtime::current().device().clock();
    return rewardWaitAt(now.hour * 60 + now.minute, data->dateGetRewards);
}
