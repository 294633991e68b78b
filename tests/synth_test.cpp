/*
 * Checks the score renderer against the sounds listed in sounds.ini and against short scores
 * written into the tests. The manifest reader yields one entry per section; an entry's file is
 * read as text and rendered, and the samples are measured for peak, length and a smooth loop join.
 * Samples are handled throughout as interleaved stereo, two per frame.
 */
#include "platform/synth/synth.h"

#include <SimpleIni.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/synth/score.h"

namespace {

using platform::synth::Pcm;
using platform::synth::renderScore;

const std::string kSoundDir = std::string(SKEWER_ASSET_DIR) + "/sounds/";

std::string readFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

struct Entry {
    std::string name, file, group;
    bool loop;
};

// Reads sounds.ini: "[name]" sections of "key = value" lines.
std::vector<Entry> manifest() {
    std::ifstream file(kSoundDir + "sounds.ini");
    // An EXPECT, because gtest's fatal ASSERT needs a function returning void. With no file the
    // list comes back empty, and the size check in the first test stops there.
    EXPECT_TRUE(file.good());
    std::vector<Entry> entries;
    std::string line;
    while (std::getline(file, line)) {
        if (line.starts_with('[')) {
            entries.push_back({line.substr(1, line.find(']') - 1), "", "", false});
            continue;
        }
        // The blanks around the equals sign are required: "loop = 1" splits at 4 and its value
        // starts at 7, while "loop=1" is skipped.
        size_t eq = line.find(" = ");
        // A key above the first section has no entry to go to, and back() on an empty vector is
        // undefined.
        if (entries.empty() || line.starts_with(';') || eq == std::string::npos) continue;
        std::string key = line.substr(0, eq), value = line.substr(eq + 3);
        if (key == "file") entries.back().file = value;
        if (key == "group") entries.back().group = value;
        if (key == "loop") entries.back().loop = value == "1";
    }
    return entries;
}

// Full scale, 32767, is 0 dB and half of it about -6; a silent 0 gives minus infinity, which no
// limit matches.
double dbfs(int level) {
    return 20.0 * std::log10(level / 32767.0);
}

int peakOf(const Pcm& pcm) {
    int peak = 0;
    for (int16_t v : pcm.samples) peak = std::max(peak, std::abs(int{v}));
    return peak;
}

TEST(SynthManifest, EverySoundRendersAudiblyWithinItsPeak) {
    std::vector<Entry> entries = manifest();
    ASSERT_EQ(entries.size(), 16u);
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        ASSERT_TRUE(entry.group == "music" || entry.group == "effect");
        EXPECT_EQ(entry.loop, entry.group == "music");
        std::string error;
        std::optional<Pcm> pcm = renderScore(readFile(kSoundDir + entry.file), &error);
        ASSERT_TRUE(pcm) << error;
        ASSERT_FALSE(pcm->samples.empty());
        // Two samples make a frame, so 2.0 turns the count into frames and keeps the division out
        // of integers.
        double seconds = pcm->samples.size() / 2.0 / pcm->sampleRate;
        double limit = entry.group == "music" ? -6.0 : -3.0;
        EXPECT_NEAR(dbfs(peakOf(*pcm)), limit, 0.1);
        if (entry.group == "music") {
            EXPECT_GE(seconds, 20.0);
            EXPECT_LE(seconds, 40.0);
        } else {
            EXPECT_LT(seconds, entry.name == "sfxDialogue" ? 0.06 : 0.6);
        }
    }
}

TEST(SynthRender, SameScoreGivesIdenticalSamples) {
    std::string text = readFile(kSoundDir + "sfxGrilled.score");
    std::optional<Pcm> first = renderScore(text);
    std::optional<Pcm> second = renderScore(text);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->samples, second->samples);
}

// The biggest sample-to-sample step in `frames` frames from `frame` on, both channels.
int largestStep(const std::vector<int16_t>& s, size_t frame, size_t frames) {
    int step = 0;
    // Each frame is compared with the one before it, so 64 frames give 63 steps and the frame
    // before the window is not read.
    for (size_t i = frame + 1; i < frame + frames; ++i) {
        for (size_t c = 0; c < 2; ++c)
            step = std::max(step, std::abs(s[2 * i + c] - s[2 * i - 2 + c]));
    }
    return step;
}

TEST(SynthLoop, MusicIsWholeBarsAndJoinsWithoutAClick) {
    for (const Entry& entry : manifest()) {
        if (!entry.loop) continue;
        SCOPED_TRACE(entry.name);
        std::string text = readFile(kSoundDir + entry.file);
        std::optional<platform::synth::Score> score = platform::synth::parseScore(text, nullptr);
        std::optional<Pcm> pcm = renderScore(text);
        ASSERT_TRUE(score && pcm);
        ASSERT_GT(score->loopBars, 0);
        const std::vector<int16_t>& s = pcm->samples;
        size_t frames = s.size() / 2;
        // Compared exactly below: a loop one frame too long or short gives a fractional bar count
        // and would not repeat in time.
        double bars = frames / (platform::synth::framesPerBeat(*score) * score->meter);
        EXPECT_EQ(bars, static_cast<double>(score->loopBars));
        // Across the join the wave moves no more than it does just before and after it.
        constexpr size_t kNear = 64;
        int nearby = std::max(largestStep(s, frames - kNear, kNear), largestStep(s, 0, kNear));
        for (size_t c = 0; c < 2; ++c) {
            // When looping, the first frame follows the last; 16 sample levels are allowed on top
            // of the largest step found nearby.
            EXPECT_LE(std::abs(s[c] - s[2 * frames - 2 + c]), nearby + 16);
        }
    }
}

TEST(SynthScore, MalformedScoreNamesItsLine) {
    struct Case {
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"tempo 60\nplay lead C4", 2},                   // no such voice
        {"voice a\n\nplay a C4 H4", 3},                  // bad note name
        {"voice a wave=sqare\nplay a C4", 1},            // unknown wave
        {"voice a gain=3\nplay a C4", 1},                // out of range
        {"voice a\nplay a C4:3 | C4", 2},                // bar line off the bar
        {"loop 1\nvoice a\nplay a C4:4\nplay a C4", 4},  // past the loop end
        {"voice a\nrepeat 2\nplay a C4\n", 2},           // repeat without end
        {"voice a\nplay a [ C4 D4 ]\n", 2},              // group without count
        {"voice a\nplay a C4\ntempo 90", 3},             // tempo after notes
        {"tempo 77\nloop 4\nvoice a\nplay a C4", 2},     // loop not whole samples
        {"# only a comment\n", 1},                       // nothing to play
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(renderScore(c.text, &error));
        EXPECT_EQ(error.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << error;
    }
}

}  // namespace
