/*
 * Reads a note name as a capital letter, any run of sharps and flats and one octave digit, and
 * converts pitch numbers to Hz in equal temperament.
 */
#include "platform/synth/pitch.h"

#include <array>
#include <cmath>

namespace platform::synth {
namespace {

struct Letter {
    char name;
    int semitone;
};

constexpr std::array<Letter, 7> kLetters{{
    {'C', 0},
    {'D', 2},
    {'E', 4},
    {'F', 5},
    {'G', 7},
    {'A', 9},
    {'B', 11},
}};

}  // namespace

std::optional<int> parsePitch(std::string_view name) {
    if (name.empty()) return std::nullopt;
    int semitone = -1;
    for (const Letter& letter : kLetters) {
        if (letter.name == name[0]) semitone = letter.semitone;
    }
    if (semitone < 0) return std::nullopt;
    size_t i = 1;
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i) {
        semitone += name[i] == '#' ? 1 : -1;
    }
    // Exactly one digit must be left, so C10 and C-1 are rejected.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return std::nullopt;
    // C4 gives 12 * (4 + 1) + 0 = 60, and Cb4 gives 59.
    return 12 * (name[i] - '0' + 1) + semitone;
}

double pitchToHz(double midi) {
    return 440.0 * std::exp2((midi - 69.0) / 12.0);
}

}  // namespace platform::synth
