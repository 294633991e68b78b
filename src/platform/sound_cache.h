#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Rendered sounds kept as WAV files in the user's cache folder, named by a hash of the score's
// text: a changed score gets a new name, so a stale file is never played.
class SoundCache {
  public:
    // An empty folder keeps nothing (every sound is rendered again at each start).
    explicit SoundCache(std::string folder);

    // $XDG_CACHE_HOME/skewer-road/sounds, or ~/.cache/skewer-road/sounds; empty when neither.
    static std::string defaultFolder();

    const std::string& folder() const { return folder_; }
    // Where the rendering of this score lives (whether or not it has been made yet).
    std::string pathFor(std::string_view name, std::string_view scoreText) const;
    // True when the file exists and holds a whole WAV of the expected format.
    static bool holdsWav(const std::string& path);
    // Writes through a temporary file and a rename, so a half-written file is never found.
    bool store(const std::string& path, const std::vector<std::uint8_t>& wav) const;

  private:
    std::string folder_;
};

// Interleaved 16-bit stereo samples as a WAV file's bytes.
std::vector<std::uint8_t> wavBytes(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace platform
