#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/audio.h"
#include "platform/sound_manifest.h"

namespace platform {

// Sounds from our synthesiser played through Web Audio. The scores are rendered one a frame
// after start-up (a sound asked for sooner is rendered at once), so the first frame is not held
// up. Which loops run is kept here, not asked of the browser, so the game sees the same answers
// whether or not the page has been allowed to make sound yet.
class WebAudio : public Audio {
  public:
    explicit WebAudio(const std::string& soundFolder);

    // Renders the next score not yet handed to the browser; false when all are.
    bool renderNext();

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
        int id = 0;
        bool rendered = false;
    };
    Sound* find(std::string_view name);
    bool ready(Sound& s);
    double gainOf(const Sound& s) const;

    std::map<std::string, Sound, std::less<>> sounds_;
    std::set<std::string, std::less<>> looping_;
    double volumes_[2] = {1, 1};
};

}  // namespace platform
