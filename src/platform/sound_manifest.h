#pragma once

#include <string>
#include <vector>

#include "platform/audio.h"

namespace platform {

// One entry of the sound manifest: which score makes the sound and how it is played.
struct SoundEntry {
    std::string name;
    std::string file;  // absolute path of the score
    SoundGroup group = SoundGroup::Effect;
    bool loop = false;
    double gain = 1;
};

// Reads assets/sounds/sounds.ini; empty when it cannot be read.
std::vector<SoundEntry> readSoundManifest(const std::string& folder);

}  // namespace platform
