#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The two volume groups the player sets: music and sound effects.
enum class SoundGroup { Music, Effect };

// Named sounds from the game's own synthesiser scores, played once or looped.
class Audio {
  public:
    virtual ~Audio() = default;
    virtual void play(std::string_view name) = 0;
    virtual void loop(std::string_view name) = 0;
    virtual void stop(std::string_view name) = 0;
    virtual bool isPlaying(std::string_view name) const = 0;
    // 0 silent to 1 full, applied on top of each sound's own gain.
    virtual void setGroupVolume(SoundGroup group, double volume) = 0;
    virtual double groupVolume(SoundGroup group) const = 0;
    virtual bool hasSound(std::string_view name) const = 0;

    // Every sound started so far, in order; tests read it to check which sound an action made.
    const std::vector<std::string>& history() const { return history_; }
    void clearHistory() { history_.clear(); }

  protected:
    std::vector<std::string> history_;
};

}  // namespace platform
