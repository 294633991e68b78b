#pragma once

// An ADSR envelope over one note: linear attack, then curved decay to the sustain level while
// the key is held, then a curved release to silence, so every note starts and ends at zero.

#include "platform/synth/score.h"

namespace platform::synth {

class Envelope {
  public:
    // `gateFrames` is how long the key is held; the release follows it.
    Envelope(const Voice& voice, int gateFrames);

    int gateFrames() const { return gateFrames_; }
    // A plucked note (no sustain) is silent once it has decayed, so it ends there.
    int totalFrames() const { return totalFrames_; }

    // Multiplies `count` samples, the first being frame `frame` of the note, by the envelope.
    void apply(int frame, float* block, int count) const;

  private:
    float held(int frame) const;  // level while the key is down

    int attackFrames_, decayFrames_, gateFrames_, releaseFrames_, totalFrames_;
    float sustain_;
    float releaseFrom_;
};

}  // namespace platform::synth
