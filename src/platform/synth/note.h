#pragma once

// Renders one note of one voice to a mono buffer: oscillator, pitch slide and vibrato,
// envelope and low-pass filter.

#include <cstdint>
#include <vector>

#include "platform/synth/score.h"

namespace platform::synth {

// How many samples the key is held.
int gateFrames(const Voice& voice, const Note& note, double beatFrames);

// How many samples the note lasts, its release included.
int noteFrames(const Voice& voice, const Note& note, double beatFrames);

// Overwrites `out` with the note's samples (its held part and its release).
void renderNote(const Voice& voice, const Note& note, double beatFrames, uint32_t seed,
                std::vector<float>& out);

}  // namespace platform::synth
