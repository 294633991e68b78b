/*
 * Turns each section of sounds.ini into a sound entry, in the order of the file, with a default
 * for a key left out.
 */
#include "platform/sound_manifest.h"

#include <SimpleIni.h>

#include <string_view>

namespace platform {

std::vector<SoundEntry> readSoundManifest(const std::string& folder) {
    std::vector<SoundEntry> out;
    CSimpleIniA ini;
    if (ini.LoadFile((folder + "/sounds.ini").c_str()) < 0) return out;
    CSimpleIniA::TNamesDepend sections;
    ini.GetAllSections(sections);
    sections.sort(CSimpleIniA::Entry::LoadOrder());
    for (const auto& s : sections) {
        SoundEntry e;
        e.name = s.pItem;
        // A section [door] with no file key gets door.score in the same folder.
        e.file = folder + "/" + ini.GetValue(s.pItem, "file", (e.name + ".score").c_str());
        // Anything but exactly music, a misspelling included, counts as an effect.
        e.group = std::string_view(ini.GetValue(s.pItem, "group", "effect")) == "music"
                      ? SoundGroup::Music
                      : SoundGroup::Effect;
        e.loop = ini.GetLongValue(s.pItem, "loop", 0) != 0;
        e.gain = ini.GetDoubleValue(s.pItem, "gain", 1.0);
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace platform
