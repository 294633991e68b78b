#pragma once

// A small deterministic software synthesiser: every sound of the game is a score text
// (assets/sounds/*.score) rendered to PCM at start-up, so no recorded audio ships.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::synth {

struct Pcm {
    int sampleRate = 44100;
    std::vector<int16_t> samples;  // interleaved stereo
};

// Parses a score text and renders it. Returns std::nullopt and fills `error` (line number +
// reason) on a bad score.
std::optional<Pcm> renderScore(std::string_view scoreText, std::string* error = nullptr);

}  // namespace platform::synth
