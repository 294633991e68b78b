#include "state_dump.h"

#include "platform/runtime.h"
#include "state/data_manager.h"
#include "state/save_files.h"

std::string stateDumpText(platform::Runtime& rt, unsigned long long seed) {
    std::string out;
    if (findDataManager()) out = saveFileText() + "\n" + settingsFileText() + "\n";
    out += "[Runtime]\n";
    out += "room = " + rt.roomName() + "\n";
    out += "frame = " + std::to_string(rt.frameNumber()) + "\n";
    out += "seed = " + std::to_string(seed) + "\n";
    return out;
}
