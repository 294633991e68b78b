/*
 * Shapes a note's loudness in place: a straight rise, a squared fall to the sustain level, a hold
 * until the gate ends and a squared fall to silence. The constructor turns the voice's seconds
 * into frame counts and notes the level at the gate's end. apply keeps no state between calls, so
 * the caller passes each block's position in the note.
 */
#include "platform/synth/envelope.h"

#include <algorithm>
#include <cmath>

namespace platform::synth {
namespace {

// A note cut off in less than this clicks, whatever the score asks for.
constexpr double kShortestRelease = 0.003;

int frames(double seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

}  // namespace

// held reads the attack, decay and sustain members, so they must be declared before releaseFrom_.
// A gate of 50 frames in an attack of 100 releases from 0.5, with no jump.
Envelope::Envelope(const Voice& voice, int gateFrames)
    : attackFrames_(frames(voice.attack)),
      decayFrames_(frames(voice.decay)),
      gateFrames_(gateFrames),
      releaseFrames_(frames(std::max(kShortestRelease, voice.release))),
      totalFrames_(gateFrames + releaseFrames_),
      sustain_(static_cast<float>(voice.sustain)),
      releaseFrom_(held(gateFrames)) {
    // With nothing to sustain, the note ends with its decay: attack 10, decay 100 and a gate of
    // 500 give 110 frames.
    if (sustain_ == 0.0f && decayFrames_ > 0 && attackFrames_ + decayFrames_ <= gateFrames_) {
        totalFrames_ = attackFrames_ + decayFrames_;
    }
}

float Envelope::held(int frame) const {
    if (frame < attackFrames_) return static_cast<float>(frame) / static_cast<float>(attackFrames_);
    if (frame < attackFrames_ + decayFrames_) {
        float left = 1.0f - static_cast<float>(frame - attackFrames_) / decayFrames_;
        return sustain_ + (1.0f - sustain_) * left * left;
    }
    return sustain_;
}

void Envelope::apply(int frame, float* block, int count) const {
    int end = frame + count;
    int f = frame;
    // Each stage runs as its own loop so the common case needs no test per sample.
    int attackEnd = std::min({attackFrames_, gateFrames_, end});
    for (float step = 1.0f / std::max(1, attackFrames_); f < attackEnd; ++f) {
        block[f - frame] *= static_cast<float>(f) * step;
    }
    int decayEnd = std::min({attackFrames_ + decayFrames_, gateFrames_, end});
    for (float step = 1.0f / std::max(1, decayFrames_); f < decayEnd; ++f) {
        float left = 1.0f - static_cast<float>(f - attackFrames_) * step;
        block[f - frame] *= sustain_ + (1.0f - sustain_) * left * left;
    }
    int sustainEnd = std::min(gateFrames_, end);
    for (; f < sustainEnd; ++f) block[f - frame] *= sustain_;
    for (float step = 1.0f / releaseFrames_; f < end; ++f) {
        // Held at zero past the end, since squaring a negative value would make the note swell
        // again.
        float left = std::max(0.0f, 1.0f - static_cast<float>(f - gateFrames_) * step);
        block[f - frame] *= releaseFrom_ * left * left;
    }
}

}  // namespace platform::synth
