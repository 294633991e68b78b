/*
 * Turns a note's length in beats into a frame count and fills a buffer of that size in short
 * blocks. The envelope, built from the voice and the gate, fixes the total length, so noteFrames
 * and renderNote agree on it. In each block the pitch is set once, the oscillator overwrites the
 * samples, and the envelope, gain and optional filter then work on them in place. Oscillator and
 * filter carry their state from one block to the next.
 */
#include "platform/synth/note.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/synth/envelope.h"
#include "platform/synth/oscillator.h"
#include "platform/synth/pitch.h"

namespace platform::synth {
namespace {

// Pitch is worked out once per block: fine enough for slides and vibrato, and cheap.
constexpr int kBlock = 32;

// Two one-pole low-passes in a row: soft enough for chip squares, cheap per sample.
class LowPass {
  public:
    // A cutoff of 0 gives a factor of 1, which passes the input through unchanged.
    explicit LowPass(double cutoff)
        : a_(cutoff > 0.0 ? static_cast<float>(
                                1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / kSampleRate))
                          : 1.0f) {}
    float run(float x) {
        first_ += a_ * (x - first_);
        second_ += a_ * (first_ - second_);
        return second_;
    }

  private:
    float a_;
    float first_ = 0.0f, second_ = 0.0f;
};

}  // namespace

// Even a tiny note gets one frame, which also keeps slideFrames in renderNote above zero. Length
// 1, gate 0.5 and 22050 frames a beat give 11025.
int gateFrames(const Voice& voice, const Note& note, double beatFrames) {
    return std::max(1, static_cast<int>(std::lround(note.length * voice.gate * beatFrames)));
}

int noteFrames(const Voice& voice, const Note& note, double beatFrames) {
    return Envelope(voice, gateFrames(voice, note, beatFrames)).totalFrames();
}

void renderNote(const Voice& voice, const Note& note, double beatFrames, uint32_t seed,
                std::vector<float>& out) {
    Envelope envelope(voice, gateFrames(voice, note, beatFrames));
    int total = envelope.totalFrames();
    out.resize(static_cast<size_t>(total));

    Oscillator oscillator(voice.wave, voice.duty, seed);
    LowPass lowPass(voice.lowpass);
    bool filtered = voice.lowpass > 0.0;
    float gain = static_cast<float>(voice.gain * note.velocity);
    double slideFrames = envelope.gateFrames();

    for (int start = 0; start < total; start += kBlock) {
        int count = std::min(kBlock, total - start);
        // Goes from 0 to 1 over the gate and then stays at 1, so the release sounds at toPitch.
        double t = std::min(1.0, start / slideFrames);
        double pitch = voice.transpose + note.fromPitch + (note.toPitch - note.fromPitch) * t;
        if (voice.vibrato > 0.0) {
            double seconds = static_cast<double>(start) / kSampleRate;
            double grown =
                voice.vibratoFade > 0.0 ? std::min(1.0, seconds / voice.vibratoFade) : 1.0;
            double depth = voice.vibrato * grown;
            pitch += depth * std::sin(2.0 * std::numbers::pi * voice.vibratoRate * seconds);
        }
        float* block = out.data() + start;
        oscillator.run(pitchToHz(pitch) / kSampleRate, block, count);
        envelope.apply(start, block, count);
        if (filtered) {
            for (int i = 0; i < count; ++i) block[i] = lowPass.run(block[i] * gain);
        } else {
            for (int i = 0; i < count; ++i) block[i] *= gain;
        }
    }
}

}  // namespace platform::synth
