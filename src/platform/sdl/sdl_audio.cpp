/*
 * Renders scores to WAV on one worker thread and plays them from the main thread. open() loads the
 * mixer and starts render(), which hands over each finished sound under mutex_; take(), reached
 * from update(), play() and loop(), collects it, and from then on only the main thread uses it.
 * Music asked for early waits in wantedMusic_ until an update() finds it taken.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/sdl/mixer_library.h"
#include "platform/sdl/quiet_alsa.h"
#include "platform/synth/synth.h"

namespace platform {

namespace {

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

SdlAudio::SdlAudio(const std::string& soundFolder, const std::string& cacheFolder, Opening opening)
    : cache_(cacheFolder) {
    for (auto& entry : readSoundManifest(soundFolder)) {
        Sound s;
        s.entry = entry;
        // emplace keeps the first entry when the manifest repeats a name.
        sounds_.emplace(entry.name, std::move(s));
    }
    if (opening == Opening::Now) open();
}

void SdlAudio::open() {
    if (opened_) return;
    opened_ = true;
    // A machine without sound is told once, in one line, not in a screen of library errors.
    quietAlsaErrors();
    mix_ = mixerLibrary();
    if (mix_ && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        mix_->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
        open_ = true;
        mix_->AllocateChannels(16);
    } else {
        std::fputs("Skewer Road: no sound device found; running silent.\n", stderr);
    }
    if (open_) {
        // The texts are read before the thread starts, so the worker sees them without taking the
        // lock.
        for (auto& [name, s] : sounds_) s.scoreText = readWhole(s.entry.file);
        worker_ = std::thread([this] { render(); });
    } else {
        // No worker will run, so ready() has to report true here.
        done_ = true;
    }
}

// The worker uses sounds_ and cache_, so it is joined before anything is released; it checks
// stopping_ only between sounds, so this can wait for one rendering. Music and chunks are freed
// before the device closes.
SdlAudio::~SdlAudio() {
    stopping_ = true;
    if (worker_.joinable()) worker_.join();
    if (!open_) return;
    mix_->HaltChannel(-1);
    stopMusic();
    for (auto& [name, s] : sounds_)
        if (s.chunk) mix_->FreeChunk(s.chunk);
    mix_->CloseAudio();
}

void SdlAudio::render() {
    // Short effects first: the title's taps want them before the long music is done.
    std::vector<Sound*> order;
    // The pointers stay valid because a std::map does not move its nodes and sounds are added only
    // in the constructor.
    for (auto& [name, s] : sounds_) order.push_back(&s);
    std::stable_partition(order.begin(), order.end(),
                          [](const Sound* s) { return s->entry.group == SoundGroup::Effect; });
    for (Sound* s : order) {
        if (stopping_) break;
        const std::string path =
            cache_.folder().empty() ? "" : cache_.pathFor(s->entry.name, s->scoreText);
        std::string file;
        std::vector<std::uint8_t> memory;
        if (!path.empty() && SoundCache::holdsWav(path)) {
            file = path;
        } else if (auto pcm = synth::renderScore(s->scoreText)) {
            std::vector<std::uint8_t> wav = wavBytes(pcm->samples, pcm->sampleRate);
            // Frees the samples before the WAV is stored, so both are not held longer than needed.
            pcm.reset();
            if (!path.empty() && cache_.store(path, wav))
                file = path;
            else
                memory = std::move(wav);
        }
        // The lock covers only the handover, so the main thread never waits for a rendering. A
        // score that failed is marked rendered too, with path and memory both empty.
        std::lock_guard lock(mutex_);
        s->wavPath = std::move(file);
        s->wavMemory = std::move(memory);
        s->scoreText.clear();
        s->scoreText.shrink_to_fit();
        s->rendered = true;
    }
    done_ = true;
}

void SdlAudio::take(Sound& s) {
    if (s.taken) return;
    {
        std::lock_guard lock(mutex_);
        if (!s.rendered) return;
    }
    // Set even if loading fails below, so each sound is tried once and a null chunk just stays
    // silent.
    s.taken = true;
    if (s.entry.group == SoundGroup::Music) return;  // streamed when it plays
    SDL_RWops* rw =
        !s.wavPath.empty() ? SDL_RWFromFile(s.wavPath.c_str(), "rb")
        : !s.wavMemory.empty()
            ? SDL_RWFromConstMem(s.wavMemory.data(), static_cast<int>(s.wavMemory.size()))
            : nullptr;
    // The 1 makes the mixer close rw. The chunk holds its own samples, so the WAV bytes can be
    // dropped afterwards; music returned earlier because startMusic still needs its bytes.
    if (rw) s.chunk = mix_->LoadWAV_RW(rw, 1);
    s.wavMemory.clear();
    s.wavMemory.shrink_to_fit();
    applyVolume(s);
}

void SdlAudio::update() {
    if (!open_) return;
    for (auto& [name, s] : sounds_) take(s);
    if (!wantedMusic_.empty() && !playingMusic_)
        if (Sound* s = findSound(wantedMusic_); s && s->taken) startMusic(*s);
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
    // Adding 0.5 rounds to the nearest step: gain 0.7 at group volume 1 gives 89.6 + 0.5, cut to
    // 90 of 128.
    mix_->VolumeChunk(s.chunk, static_cast<int>(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME + 0.5));
}

void SdlAudio::applyMusicVolume() {
    if (!open_ || !playingMusic_) return;
    const double v = playingMusic_->entry.gain * volumes_[static_cast<int>(SoundGroup::Music)];
    mix_->VolumeMusic(static_cast<int>(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME + 0.5));
}

void SdlAudio::startMusic(Sound& s) {
    stopMusic();
    if (!s.wavPath.empty()) {
        music_ = mix_->LoadMUS(s.wavPath.c_str());
    } else if (!s.wavMemory.empty()) {
        musicMemory_ = SDL_RWFromConstMem(s.wavMemory.data(), static_cast<int>(s.wavMemory.size()));
        // The 0 leaves the stream ours to close, and it must stay open for as long as the music
        // plays from it.
        music_ = musicMemory_ ? mix_->LoadMUS_RW(musicMemory_, 0) : nullptr;
    }
    if (!music_) return;
    playingMusic_ = &s;
    applyMusicVolume();
    // Here -1 repeats without end and 1 plays the piece once.
    mix_->PlayMusic(music_, s.entry.loop ? -1 : 1);
}

void SdlAudio::stopMusic() {
    if (music_) {
        // The music is halted and freed before its memory stream is closed, since it reads from
        // that stream.
        mix_->HaltMusic();
        mix_->FreeMusic(music_);
    }
    if (musicMemory_) SDL_RWclose(musicMemory_);
    music_ = nullptr;
    musicMemory_ = nullptr;
    playingMusic_ = nullptr;
}

void SdlAudio::play(std::string_view name) {
    history_.emplace_back(name);
    Sound* s = findSound(name);
    if (!s || !open_) return;
    take(*s);
    // Plays once on the first free channel, with no time limit.
    if (s->chunk) mix_->PlayChannelTimed(-1, s->chunk, 0, -1);
}

void SdlAudio::loop(std::string_view name) {
    history_.emplace_back(name);
    Sound* s = findSound(name);
    if (!s) return;
    if (s->entry.group == SoundGroup::Music) {
        // Asking again for the current music must not restart it; without a device, remembering
        // the name is all there is to do.
        if (wantedMusic_ == name && (playingMusic_ == s || !open_)) return;
        wantedMusic_ = std::string(name);
        if (playingMusic_ && playingMusic_ != s) stopMusic();
        update();
        return;
    }
    if (!open_) return;
    take(*s);
    if (!s->chunk) return;
    // The mixer may have given the channel to another sound since, so its chunk is compared as
    // well before the loop counts as still running.
    if (s->loopChannel >= 0 && mix_->Playing(s->loopChannel) &&
        mix_->GetChunk(s->loopChannel) == s->chunk)
        return;
    s->loopChannel = mix_->PlayChannelTimed(-1, s->chunk, -1, -1);
}

void SdlAudio::stop(std::string_view name) {
    Sound* s = findSound(name);
    if (!s) return;
    if (s->entry.group == SoundGroup::Music) {
        if (wantedMusic_ != name) return;
        wantedMusic_.clear();
        if (playingMusic_ == s) stopMusic();
        return;
    }
    if (s->loopChannel < 0) return;
    // Halts only if the channel still holds this chunk, so a sound that has since taken the
    // channel is not cut off.
    if (open_ && mix_->GetChunk(s->loopChannel) == s->chunk) mix_->HaltChannel(s->loopChannel);
    s->loopChannel = -1;
}

bool SdlAudio::isPlaying(std::string_view name) const {
    const Sound* s = findSound(name);
    if (!s) return false;
    // Music asked for counts as playing while it is still being rendered, or when silent.
    if (s->entry.group == SoundGroup::Music) return wantedMusic_ == name;
    return s->loopChannel >= 0 && (!open_ || mix_->Playing(s->loopChannel));
}

void SdlAudio::setGroupVolume(SoundGroup group, double volume) {
    volumes_[static_cast<int>(group)] = volume;
    // Sounds without a chunk are skipped by applyVolume; take() applies the stored volume once
    // theirs is loaded.
    for (auto& [name, s] : sounds_)
        if (s.entry.group == group) applyVolume(s);
    if (group == SoundGroup::Music) applyMusicVolume();
}

double SdlAudio::groupVolume(SoundGroup group) const {
    return volumes_[static_cast<int>(group)];
}

bool SdlAudio::hasSound(std::string_view name) const {
    return findSound(name) != nullptr;
}

}  // namespace platform
