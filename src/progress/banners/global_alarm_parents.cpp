#include "progress/banners/global_alarm_parents.h"

#include <algorithm>

#include "business_day/depths.h"
#include "front_end/room_names.h"
#include "platform/runtime.h"
#include "state/data_manager.h"

namespace {

constexpr double kFirstRow = 56;
constexpr double kRowHeight = 24;
constexpr double kBusinessDayLift = 28;
constexpr double kRiseSpeed = 2;

}  // namespace

double getAlarmRowLift(std::string_view room) {
    return room == kRoomInGame ? kBusinessDayLift : 0;
}

double getAlarmRow(int alarmCount, std::string_view room) {
    return kFirstRow + kRowHeight * alarmCount - getAlarmRowLift(room);
}

globalAlarmParents::globalAlarmParents() : roomLift_(getAlarmRowLift(runtime().roomName())) {
    // In front of every panel, dialogue and quest pop-up, behind the fades to black.
    depth = depth::kBanner;
    persistent = true;
}

void globalAlarmParents::followRoom() {
    const double lift = getAlarmRowLift(runtime().roomName());
    if (lift == roomLift_) return;
    y += roomLift_ - lift;
    targetY += roomLift_ - lift;
    roomLift_ = lift;
    x = runtime().roomWidth() / 2;
}

void globalAlarmParents::moveTowardsRow() {
    if (y > targetY) {
        y -= kRiseSpeed;
    } else {
        y = targetY;
    }
}

void globalAlarmParents::leaveAlarmStack() {
    if (dataManager* data = findDataManager()) {
        auto& list = data->alarmList;
        for (int slot = 0; slot < kAlarmSlots; ++slot) {
            if (list[slot].get() != this) continue;
            if (slot == 0) {
                // The oldest banner leaves a gap at the top, which the record closes in its next
                // update.
                list[0].reset();
            } else {
                // A younger banner can end first (a warning lives shorter than an achievement
                // banner); it closes its own gap at once so that no two banners share a row.
                for (int k = slot; k < kAlarmSlots - 1; ++k) {
                    if (globalAlarmParents* next = list[k + 1].get()) next->targetY -= kRowHeight;
                    list[k] = list[k + 1];
                }
                list[kAlarmSlots - 1].reset();
            }
            data->alarmCount = std::max(0, data->alarmCount - 1);
            break;
        }
    }
    destroy();
}
