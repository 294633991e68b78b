#pragma once

#include <set>
#include <string>

#include "platform/audio.h"

namespace platform {

// No audio device: sounds are only recorded, so tests can check what was played.
class HeadlessAudio : public Audio {
  public:
    explicit HeadlessAudio(const std::string& soundFolder);

    void play(std::string_view name) override;
    void loop(std::string_view name) override;
    void stop(std::string_view name) override;
    bool isPlaying(std::string_view name) const override;
    void setGroupVolume(SoundGroup group, double volume) override;
    double groupVolume(SoundGroup group) const override;
    bool hasSound(std::string_view name) const override;

  private:
    std::set<std::string, std::less<>> known_;
    std::set<std::string, std::less<>> looping_;
    double volumes_[2] = {1, 1};
};

}  // namespace platform
