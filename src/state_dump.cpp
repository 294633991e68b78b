/*
 * Joins the record's two file texts with a section on the running program.
 */
#include "state_dump.h"

#include <cstdio>

#include "business_day/sys_in_game.h"
#include "platform/runtime.h"
#include "state/data_manager.h"
#include "state/save_files.h"

std::string stateDumpText(platform::Runtime& rt, unsigned long long seed) {
    std::string out;
    // The text functions make a record when there is none, so this check keeps a dump from
    // creating one.
    if (findDataManager()) out = saveFileText() + "\n" + settingsFileText() + "\n";
    out += "[Runtime]\n";
    out += "room = " + rt.roomName() + "\n";
    out += "frame = " + std::to_string(rt.frameNumber()) + "\n";
    out += "seed = " + std::to_string(seed) + "\n";
    char touch[64];
    // %g gives at most 13 characters here, so both numbers fit the buffer.
    std::snprintf(touch, sizeof touch, "%g, %g", rt.touchX(), rt.touchY());
    out += std::string("lastTouch = ") + touch + "\n";
    // Without a sysInGame instance the clock lines are left out.
    if (const sysInGame* day = rt.find<sysInGame>()) {
        out += "hour = " + std::to_string(day->hour) + "\n";
        out += "minute = " + std::to_string(day->minute) + "\n";
    }
    return out;
}
