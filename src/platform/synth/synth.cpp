#include "platform/synth/synth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "platform/synth/note.h"
#include "platform/synth/score.h"

namespace platform::synth {
namespace {

constexpr double kFullScale = 32767.0;

struct PanGains {
    float left, right;
};

// Equal-power panning keeps a voice equally loud wherever it sits.
PanGains panGains(double pan) {
    double angle = (pan + 1.0) * std::numbers::pi / 4.0;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

// Adds a mono sound into the stereo mix at `offset`. A loop's mix is circular: what sounds
// past its end wraps to its start, so the loop joins without a gap or a click.
void mixIn(const std::vector<float>& sound, long offset, float gain, PanGains pan, bool circular,
           std::vector<float>& mix) {
    long frames = static_cast<long>(mix.size() / 2);
    long done = 0;
    long size = static_cast<long>(sound.size());
    while (done < size) {
        long at = circular ? (offset + done) % frames : offset + done;
        long count = std::min(size - done, frames - at);
        float* out = mix.data() + 2 * at;
        const float* in = sound.data() + done;
        float left = gain * pan.left, right = gain * pan.right;
        for (long i = 0; i < count; ++i) {
            out[2 * i] += in[i] * left;
            out[2 * i + 1] += in[i] * right;
        }
        done += count;
    }
}

int echoCount(const Voice& voice) {
    return voice.echo > 0.0 ? voice.echoes : 0;
}

long echoOffset(const Voice& voice, const Note& note, int echo, double beatFrames) {
    return std::lround((note.start + echo * voice.echo) * beatFrames);
}

long mixFrames(const Score& score, double beatFrames) {
    if (score.loopBars > 0) return std::lround(score.loopBars * score.meter * beatFrames);
    long end = 0;
    for (const Note& note : score.notes) {
        const Voice& voice = score.voices[static_cast<size_t>(note.voice)];
        long lastEcho = echoOffset(voice, note, echoCount(voice), beatFrames);
        end = std::max(end, lastEcho + noteFrames(voice, note, beatFrames));
    }
    return end;
}

// Notes that differ only in when and how loud they play sound the same, so each is rendered
// once (drums and bass lines repeat a lot). Noise is seeded from the note too, so a cached
// note is exactly what rendering it again would give.
class NoteCache {
  public:
    NoteCache(const Score& score, double beatFrames) : score_(score), beatFrames_(beatFrames) {}

    const std::vector<float>& sound(const Note& note) {
        const Voice& voice = score_.voices[static_cast<size_t>(note.voice)];
        Key key{note.voice, note.fromPitch, note.toPitch, gateFrames(voice, note, beatFrames_)};
        auto found = cache_.find(key);
        if (found != cache_.end()) return found->second;
        std::vector<float>& out = cache_[key];
        Note unit = note;
        unit.velocity = 1.0;
        renderNote(voice, unit, beatFrames_, static_cast<uint32_t>(cache_.size()), out);
        return out;
    }

  private:
    using Key = std::tuple<int, double, double, int>;
    const Score& score_;
    double beatFrames_;
    std::map<Key, std::vector<float>> cache_;
};

Pcm normalise(const std::vector<float>& mix, double peakDb) {
    float peak = 0.0f;
    for (float v : mix) peak = std::max(peak, std::fabs(v));
    double scale = peak > 0.0f ? std::pow(10.0, peakDb / 20.0) * kFullScale / peak : 0.0;
    Pcm pcm;
    pcm.sampleRate = kSampleRate;
    pcm.samples.resize(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        // Rounded by hand: std::lround costs a library call per sample.
        double v = mix[i] * scale;
        pcm.samples[i] = static_cast<int16_t>(v >= 0.0 ? v + 0.5 : v - 0.5);
    }
    return pcm;
}

}  // namespace

std::optional<Pcm> renderScore(std::string_view scoreText, std::string* error) {
    std::optional<Score> score = parseScore(scoreText, error);
    if (!score) return std::nullopt;
    double beatFrames = framesPerBeat(*score);
    bool circular = score->loopBars > 0;
    std::vector<float> mix(static_cast<size_t>(2 * mixFrames(*score, beatFrames)), 0.0f);
    NoteCache cache(*score, beatFrames);
    for (const Note& note : score->notes) {
        const Voice& voice = score->voices[static_cast<size_t>(note.voice)];
        const std::vector<float>& sound = cache.sound(note);
        float gain = static_cast<float>(note.velocity);
        for (int echo = 0; echo <= echoCount(voice); ++echo) {
            long offset = echoOffset(voice, note, echo, beatFrames);
            // Echoes alternate sides so a delay widens the sound rather than muddying it.
            PanGains pan = panGains(echo % 2 == 0 ? voice.pan : -voice.pan);
            mixIn(sound, offset, gain, pan, circular, mix);
            gain *= static_cast<float>(voice.echoGain);
        }
    }
    return normalise(mix, score->peakDb);
}

}  // namespace platform::synth
