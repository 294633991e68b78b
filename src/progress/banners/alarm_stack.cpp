/*
 * Shifts the banners up one slot when the top one is empty. The count stays untouched, since
 * leaveAlarmStack has already lowered it.
 */
#include "progress/banners/alarm_stack.h"

#include "progress/banners/global_alarm_parents.h"
#include "state/data_manager.h"
#include "state/record_duties.h"

void compactAlarmStack(dataManager& data) {
    auto& list = data.alarmList;
    if (list[0].exists()) return;
    for (int slot = 0; slot < kAlarmSlots - 1; ++slot) {
        if (globalAlarmParents* next = list[slot + 1].get()) next->targetY -= 24;
        list[slot] = list[slot + 1];
    }
    list[kAlarmSlots - 1].reset();
}

void registerAlarmStackDuty() {
    recordDuties().compactAlarmStack = compactAlarmStack;
}
