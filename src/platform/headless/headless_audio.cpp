/*
 * Keeps sound state in memory in place of a device. Play and loop requests both append to the
 * history in call order, while only loops enter the set that isPlaying consults.
 */
#include "platform/headless/headless_audio.h"

#include "platform/sound_manifest.h"

namespace platform {

HeadlessAudio::HeadlessAudio(const std::string& soundFolder) {
    for (const auto& e : readSoundManifest(soundFolder)) known_.insert(e.name);
}

void HeadlessAudio::play(std::string_view name) {
    history_.emplace_back(name);
}

void HeadlessAudio::loop(std::string_view name) {
    history_.emplace_back(name);
    // The set holds a name once, so looping it twice still needs just one stop.
    looping_.emplace(name);
}

void HeadlessAudio::stop(std::string_view name) {
    // Stopping a name that isn't looping changes nothing.
    auto it = looping_.find(name);
    if (it != looping_.end()) looping_.erase(it);
}

bool HeadlessAudio::isPlaying(std::string_view name) const {
    return looping_.count(name) > 0;
}

void HeadlessAudio::setGroupVolume(SoundGroup group, double volume) {
    volumes_[static_cast<int>(group)] = volume;
}

double HeadlessAudio::groupVolume(SoundGroup group) const {
    return volumes_[static_cast<int>(group)];
}

bool HeadlessAudio::hasSound(std::string_view name) const {
    return known_.count(name) > 0;
}

}  // namespace platform
