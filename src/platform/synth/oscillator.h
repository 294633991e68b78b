#pragma once

// Band-limited chip waveforms: square and pulse and saw with polyBLEP edges so high notes
// do not alias into a harsh buzz; a table sine; a triangle; and a 15-bit LFSR noise.

#include <cstdint>

#include "platform/synth/score.h"

namespace platform::synth {

class Oscillator {
  public:
    Oscillator(Wave wave, double duty, uint32_t seed);

    // Writes `count` samples in -1..1, advancing `step` cycles a sample.
    void run(double step, float* out, int count);

  private:
    Wave wave_;
    double duty_;
    double phase_ = 0.0;
    double noisePhase_ = 0.0;
    uint32_t lfsr_;
    float noiseValue_ = 1.0f;
};

}  // namespace platform::synth
