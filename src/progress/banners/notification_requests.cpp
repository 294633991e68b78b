#include "progress/banners/notification_requests.h"

#include "platform/runtime.h"
#include "progress/achievement_checks.h"
#include "progress/banners/alarm_stack.h"
#include "progress/banners/global_alarm_achievement.h"
#include "progress/banners/global_alarm_warning.h"
#include "state/data_manager.h"

namespace {

constexpr double kWarningHold = -60;

// Where the next banner goes. A banner that has just left the top slot leaves a gap that the
// record closes in its next update; a banner raised before then would take the row and the
// slot of the youngest one, so the gap is closed first.
double nextRow(dataManager& data) {
    compactAlarmStack(data);
    return getAlarmRow(data.alarmCount, data.runtime().roomName());
}

void putOnStack(dataManager& data, globalAlarmParents& banner) {
    data.alarmList[data.alarmCount] = &banner;
    ++data.alarmCount;
}

bool showsWarning(const dataManager& data, int warningCode) {
    for (const auto& slot : data.alarmList) {
        const auto* warning = dynamic_cast<const globalAlarmWarning*>(slot.get());
        if (warning && warning->warningState == warningCode) return true;
    }
    return false;
}

}  // namespace

int createAchievementAlarm(int achievementNumber, int level) {
    dataManager* data = findDataManager();
    if (!data) return 0;
    const double row = nextRow(*data);
    // The level stays earned when the stack is full; only its announcement is lost.
    if (data->alarmCount >= kMaxAlarms) return 0;
    auto& rt = data->runtime();
    auto& banner = rt.createAt<globalAlarmAchievement>(rt.roomWidth() / 2, row);
    banner.baseAlpha = 0;
    banner.baseAlphaLimit = 20;
    banner.glazierAlpha = -10;
    banner.achievementState = 0;
    banner.achievementNumber = achievementNumber;
    banner.achievementLevel = level;
    banner.targetY = row;
    putOnStack(*data, banner);
    return 1;
}

int createWarningtAlarm(int warningCode) {
    dataManager* data = findDataManager();
    if (!data) return 0;
    const double row = nextRow(*data);
    // A warning is never shown twice at once.
    if (showsWarning(*data, warningCode)) return 0;
    if (data->alarmCount >= kMaxAlarms) return 0;
    auto& rt = data->runtime();
    auto& banner = rt.createAt<globalAlarmWarning>(rt.roomWidth() / 2, row);
    banner.baseAlpha = kWarningHold;
    banner.baseAlphaLimit = 20;
    banner.warningState = warningCode;
    banner.targetY = row;
    putOnStack(*data, banner);
    return 1;
}
