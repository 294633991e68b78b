#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/sound_manifest.h"

namespace platform {

// Sounds rendered by our synthesiser at start-up and played through SDL_mixer. Without an audio
// device the game runs silent rather than failing.
class SdlAudio : public Audio {
  public:
    explicit SdlAudio(const std::string& soundFolder);
    ~SdlAudio() override;

    bool deviceOpen() const { return open_; }
    double renderMilliseconds() const { return renderMs_; }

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
        std::vector<std::int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
        int loopChannel = -1;
    };
    Sound* findSound(std::string_view name);
    const Sound* findSound(std::string_view name) const;
    void applyVolume(Sound& s);

    bool open_ = false;
    double renderMs_ = 0;
    std::map<std::string, Sound, std::less<>> sounds_;
    double volumes_[2] = {1, 1};
};

}  // namespace platform
