/*
 * Generates samples by stepping a phase, counted in cycles and wrapped at 1, and turning it into a
 * level. Phase, shift register and noise value stay in the object, so the waveform goes on
 * unbroken when run is called block after block with a changing step. Jumps in the square, pulse
 * and saw are smoothed by a correction near each edge. The sine interpolates a table shared by all
 * oscillators, and noise has a phase of its own.
 */
#include "platform/synth/oscillator.h"

#include <array>
#include <cmath>
#include <numbers>

namespace platform::synth {
namespace {

constexpr int kSineSize = 2048;
// Noise is clocked faster than the note's pitch so that note names in the usual octaves
// cover rumble (low) to hiss (high).
constexpr double kNoiseClock = 4.0;

// Built on first use. The extra last entry lets the sine read index + 1 when index is 2047.
const std::array<float, kSineSize + 1>& sineTable() {
    static const std::array<float, kSineSize + 1> table = [] {
        std::array<float, kSineSize + 1> t{};
        for (int i = 0; i <= kSineSize; ++i) {
            t[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kSineSize));
        }
        return t;
    }();
    return table;
}

// The polyBLEP correction for a unit step at phase 0, `t` the phase and `dt` the step.
double blep(double t, double dt) {
    // Just after the edge the result climbs from -1 to 0, and in the step before it from 0 to 1.
    // At phase 0 a square's 1 thus becomes 0, the middle of the jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double wrap(double phase) {
    return phase >= 1.0 ? phase - 1.0 : phase;
}

}  // namespace

// The register starts within 1 to 32767, because a zero register would stay zero.
Oscillator::Oscillator(Wave wave, double duty, uint32_t seed)
    : wave_(wave), duty_(duty), lfsr_((seed % 0x7fffu) + 1u) {}

void Oscillator::run(double step, float* out, int count) {
    // Below half a cycle a sample, one subtraction in wrap is enough and blep's two ranges cannot
    // overlap.
    step = std::fmin(step, 0.45);
    switch (wave_) {
        case Wave::Square:
        case Wave::Pulse: {
            // Centred so a narrow pulse carries no offset into the mix.
            double offset = 2.0 * duty_ - 1.0;
            for (int i = 0; i < count; ++i) {
                double v = phase_ < duty_ ? 1.0 : -1.0;
                // The shift brings the falling edge to phase 0 for blep: with duty 0.25, phase
                // 0.25 wraps to 0.
                v += blep(phase_, step) - blep(wrap(phase_ + 1.0 - duty_), step);
                out[i] = static_cast<float>(v - offset);
                phase_ = wrap(phase_ + step);
            }
            break;
        }
        case Wave::Saw:
            for (int i = 0; i < count; ++i) {
                out[i] = static_cast<float>(2.0 * phase_ - 1.0 - blep(phase_, step));
                phase_ = wrap(phase_ + step);
            }
            break;
        case Wave::Triangle:
            for (int i = 0; i < count; ++i) {
                out[i] = static_cast<float>(1.0 - 4.0 * std::fabs(phase_ - 0.5));
                phase_ = wrap(phase_ + step);
            }
            break;
        case Wave::Sine: {
            const auto& table = sineTable();
            for (int i = 0; i < count; ++i) {
                double position = phase_ * kSineSize;
                int index = static_cast<int>(position);
                float frac = static_cast<float>(position - index);
                out[i] = table[index] + (table[index + 1] - table[index]) * frac;
                phase_ = wrap(phase_ + step);
            }
            break;
        }
        case Wave::Noise: {
            double noiseStep = step * kNoiseClock;
            for (int i = 0; i < count; ++i) {
                noisePhase_ += noiseStep;
                while (noisePhase_ >= 1.0) {
                    noisePhase_ -= 1.0;
                    uint32_t bit = (lfsr_ ^ (lfsr_ >> 1)) & 1u;
                    lfsr_ = (lfsr_ >> 1) | (bit << 14);
                    noiseValue_ = (lfsr_ & 1u) ? 1.0f : -1.0f;
                }
                out[i] = noiseValue_;
            }
            break;
        }
    }
}

}  // namespace platform::synth
