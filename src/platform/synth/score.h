#pragma once

// The parsed form of a score: instruments (voices) and the notes they play, in beats.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::synth {

enum class Wave { Square, Pulse, Triangle, Saw, Sine, Noise };

struct Voice {
    std::string name;
    Wave wave = Wave::Square;
    double duty = 0.5;  // pulse width; square is always 0.5
    double attack = 0.005, decay = 0.05, sustain = 0.7, release = 0.05;  // seconds, level
    double gain = 0.5;
    double pan = 0.0;          // -1 left .. 1 right
    double lowpass = 0.0;      // cut-off in Hz, 0 = open
    double vibrato = 0.0;      // depth in semitones
    double vibratoRate = 5.0;  // Hz
    double vibratoFade = 0.0;  // seconds for the vibrato to grow to its depth
    double transpose = 0.0;    // semitones added to every note, to double a part in octaves
    double gate = 1.0;         // part of a note's length the key is held
    double echo = 0.0;         // delay in beats, 0 = none
    double echoGain = 0.35;
    int echoes = 2;
};

struct Note {
    int voice = 0;
    double start = 0.0;                       // beats
    double length = 1.0;                      // beats
    double fromPitch = 60.0, toPitch = 60.0;  // MIDI numbers; they differ for a slide
    double velocity = 1.0;
};

struct Score {
    double tempo = 120.0;  // beats per minute
    int meter = 4;         // beats per bar
    int loopBars = 0;      // 0 = a one-shot effect; otherwise a seamless loop of that many bars
    double peakDb = -3.0;  // the loudest sample after normalising
    std::vector<Voice> voices;
    std::vector<Note> notes;
};

constexpr int kSampleRate = 44100;

// Frames in one beat; a loop must be a whole number of frames long to join without drift.
inline double framesPerBeat(const Score& score) {
    return kSampleRate * 60.0 / score.tempo;
}

std::optional<Score> parseScore(std::string_view text, std::string* error);

}  // namespace platform::synth
