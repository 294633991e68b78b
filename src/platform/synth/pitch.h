#pragma once

// Note names for scores: "C4" is MIDI 60 (middle C), "A4" is 440 Hz.

#include <optional>
#include <string_view>

namespace platform::synth {

// Parses a name such as "C4", "F#3" or "Bb5" into a MIDI note number.
std::optional<int> parsePitch(std::string_view name);

// Frequency in Hz of a (fractional) MIDI note number.
double pitchToHz(double midi);

}  // namespace platform::synth
