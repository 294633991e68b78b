/*
 * Renders scores to PCM, hands them to the page under numeric ids, and from then on controls them
 * by id. The constructor only reads the manifest; ready() does the rendering, either on demand
 * from play and loop or one sound per renderNext call. looping_ records which names were asked to
 * loop, and isPlaying answers from it alone.
 */
#include "platform/web/web_audio.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/synth/synth.h"
#include "platform/web/glue.h"

namespace platform {

WebAudio::WebAudio(const std::string& soundFolder) {
    int id = 0;
    for (auto& entry : readSoundManifest(soundFolder)) {
        // The name is copied first because the entry is moved from on the next line.
        const std::string name = entry.name;
        sounds_[name] = Sound{std::move(entry), id++, false};
    }
}

bool WebAudio::ready(Sound& s) {
    if (s.rendered) return true;
    // Marked before the work, so a score that fails does not hold renderNext at the same sound for
    // ever.
    s.rendered = true;
    std::ifstream in(s.entry.file);
    std::ostringstream text;
    text << in.rdbuf();
    auto pcm = synth::renderScore(text.str());
    if (!pcm || pcm->samples.empty()) return false;
    // The samples interleave left and right, so a frame is two of them: 88200 samples are 44100
    // frames.
    skw_sound_add(s.id, pcm->samples.data(), static_cast<int>(pcm->samples.size() / 2),
                  pcm->sampleRate);
    return true;
}

bool WebAudio::renderNext() {
    for (auto& [name, s] : sounds_) {
        if (s.rendered) continue;
        ready(s);
        // A loop asked for before its sound existed starts now.
        if (looping_.count(name)) skw_sound_loop(s.id, gainOf(s));
        return true;
    }
    return false;
}

WebAudio::Sound* WebAudio::find(std::string_view name) {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : &it->second;
}

double WebAudio::gainOf(const Sound& s) const {
    // A gain of 0.8 in a group at volume 0.5 plays at 0.4.
    return std::clamp(s.entry.gain * volumes_[static_cast<int>(s.entry.group)], 0.0, 1.0);
}

void WebAudio::play(std::string_view name) {
    history_.emplace_back(name);
    if (Sound* s = find(name); s && ready(*s)) skw_sound_play(s->id, gainOf(*s));
}

void WebAudio::loop(std::string_view name) {
    history_.emplace_back(name);
    // A loop already asked for goes on without a restart, though the request is still in the
    // history.
    if (looping_.count(name)) return;
    looping_.emplace(name);
    if (Sound* s = find(name); s && ready(*s)) skw_sound_loop(s->id, gainOf(*s));
}

void WebAudio::stop(std::string_view name) {
    auto it = looping_.find(name);
    // Only loops are stopped; a sound started by play alone is not in looping_ and is left as it
    // is.
    if (it == looping_.end()) return;
    looping_.erase(it);
    if (Sound* s = find(name)) skw_sound_stop(s->id);
}

bool WebAudio::isPlaying(std::string_view name) const {
    return looping_.count(name) != 0;
}

void WebAudio::setGroupVolume(SoundGroup group, double volume) {
    volumes_[static_cast<int>(group)] = volume;
    // Sounds not yet rendered are unknown to the page; they take the new volume from gainOf when
    // they start.
    for (auto& [name, s] : sounds_)
        if (s.entry.group == group && s.rendered) skw_sound_gain(s.id, gainOf(s));
}

double WebAudio::groupVolume(SoundGroup group) const {
    return volumes_[static_cast<int>(group)];
}

bool WebAudio::hasSound(std::string_view name) const {
    return sounds_.find(name) != sounds_.end();
}

}  // namespace platform
