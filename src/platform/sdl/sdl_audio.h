#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/sound_cache.h"
#include "platform/sound_manifest.h"

namespace platform {

struct MixerLibrary;

// Sounds from our synthesiser, played through SDL_mixer. The scores are rendered on a worker
// thread while the splash runs (or read back from the cache folder, where each rendering is kept
// under a hash of its score), so the first frame does not wait for them. Effects are kept in
// memory, being short; music is streamed from its cached file and only the one playing is open.
// Without an audio device nothing is rendered and the game says once that it runs silent.
class SdlAudio : public Audio {
  public:
    // When the device opens: at once, or when the window's first frame is on screen (open()):
    // loading the mixer's libraries and opening a device is no part of the first frame.
    enum class Opening { Now, Later };
    SdlAudio(const std::string& soundFolder, const std::string& cacheFolder,
             Opening opening = Opening::Now);
    ~SdlAudio() override;
    // Opens the device and starts rendering; does nothing the second time. Music asked for
    // before plays once it is ready; effects asked for before are not heard.
    void open();

    bool deviceOpen() const { return open_; }
    // Every sound rendered or read back (the worker has finished).
    bool ready() const { return done_; }
    // Takes finished renderings and starts music asked for before it was ready; once a frame.
    void update();

    void play(std::string_view name) override;
    void loop(std::string_view name) override;
    void stop(std::string_view name) override;
    bool isPlaying(std::string_view name) const override;
    void setGroupVolume(SoundGroup group, double volume) override;
    double groupVolume(SoundGroup group) const override;
    bool hasSound(std::string_view name) const override;

  private:
    struct Sound {
        SoundEntry entry;
        std::string scoreText;
        // Filled by the worker: the cached file, or the bytes when no cache could be written.
        std::string wavPath;
        std::vector<std::uint8_t> wavMemory;
        bool rendered = false;
        // Owned by the main thread.
        bool taken = false;
        Mix_Chunk* chunk = nullptr;
        int loopChannel = -1;
    };
    Sound* findSound(std::string_view name);
    const Sound* findSound(std::string_view name) const;
    void applyVolume(Sound& s);
    void applyMusicVolume();
    void render();
    void take(Sound& s);
    void startMusic(Sound& s);
    void stopMusic();

    bool opened_ = false;  // open() has been called
    bool open_ = false;    // and a device opened
    SoundCache cache_;
    std::map<std::string, Sound, std::less<>> sounds_;
    double volumes_[2] = {1, 1};
    std::mutex mutex_;
    std::thread worker_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> done_{false};
    // The music the game asked for (it plays once rendered), and the one actually streaming.
    std::string wantedMusic_;
    Sound* playingMusic_ = nullptr;
    Mix_Music* music_ = nullptr;
    const MixerLibrary* mix_ = nullptr;
    SDL_RWops* musicMemory_ = nullptr;
};

}  // namespace platform
