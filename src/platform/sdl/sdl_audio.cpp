#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/synth/synth.h"

namespace platform {

SdlAudio::SdlAudio(const std::string& soundFolder) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
        open_ = true;
        Mix_AllocateChannels(16);
    }
    const Uint64 start = SDL_GetPerformanceCounter();
    for (auto& entry : readSoundManifest(soundFolder)) {
        Sound s;
        s.entry = entry;
        std::ifstream in(entry.file);
        std::ostringstream text;
        text << in.rdbuf();
        if (auto pcm = synth::renderScore(text.str())) s.pcm = std::move(pcm->samples);
        if (open_ && !s.pcm.empty()) {
            s.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.pcm.data()),
                                        static_cast<Uint32>(s.pcm.size() * sizeof(std::int16_t)));
        }
        const std::string name = entry.name;
        auto& stored = sounds_[name] = std::move(s);
        // The chunk points into the vector's buffer, which the move kept in place.
        applyVolume(stored);
    }
    renderMs_ = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
                static_cast<double>(SDL_GetPerformanceFrequency());
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [name, s] : sounds_)
        if (s.chunk) Mix_FreeChunk(s.chunk);
    Mix_CloseAudio();
}

SdlAudio::Sound* SdlAudio::findSound(std::string_view name) {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : &it->second;
}

const SdlAudio::Sound* SdlAudio::findSound(std::string_view name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : &it->second;
}

void SdlAudio::applyVolume(Sound& s) {
    if (!s.chunk) return;
    const double v = s.entry.gain * volumes_[static_cast<int>(s.entry.group)];
    Mix_VolumeChunk(s.chunk, static_cast<int>(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME + 0.5));
}

void SdlAudio::play(std::string_view name) {
    history_.emplace_back(name);
    Sound* s = findSound(name);
    if (s && s->chunk) Mix_PlayChannel(-1, s->chunk, 0);
}

void SdlAudio::loop(std::string_view name) {
    history_.emplace_back(name);
    Sound* s = findSound(name);
    if (!s || !s->chunk) return;
    if (s->loopChannel >= 0 && Mix_Playing(s->loopChannel) &&
        Mix_GetChunk(s->loopChannel) == s->chunk)
        return;
    s->loopChannel = Mix_PlayChannel(-1, s->chunk, -1);
}

void SdlAudio::stop(std::string_view name) {
    Sound* s = findSound(name);
    if (!s || s->loopChannel < 0) return;
    if (Mix_GetChunk(s->loopChannel) == s->chunk) Mix_HaltChannel(s->loopChannel);
    s->loopChannel = -1;
}

bool SdlAudio::isPlaying(std::string_view name) const {
    const Sound* s = findSound(name);
    return s && s->loopChannel >= 0 && (!open_ || Mix_Playing(s->loopChannel));
}

void SdlAudio::setGroupVolume(SoundGroup group, double volume) {
    volumes_[static_cast<int>(group)] = volume;
    for (auto& [name, s] : sounds_)
        if (s.entry.group == group) applyVolume(s);
}

double SdlAudio::groupVolume(SoundGroup group) const {
    return volumes_[static_cast<int>(group)];
}

bool SdlAudio::hasSound(std::string_view name) const {
    return findSound(name) != nullptr;
}

}  // namespace platform
