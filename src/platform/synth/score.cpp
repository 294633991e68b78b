/*
 * Parses the text of a score into voices and timed notes, stopping at the first error with a
 * message that names the source line. Repeat blocks are written out first, then each resulting
 * line is split into words and handed to the handler for its keyword. A play line writes out its
 * bracket groups and runs the words through a cursor kept for each voice, which supplies the start
 * beat, default length and velocity. Tempo, meter and loop length must be set before the first
 * play line, since the timing checks on notes depend on them. Checks on the whole score come last.
 */
#include "platform/synth/score.h"

#include <array>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "platform/number_text.h"
#include "platform/synth/pitch.h"

namespace platform::synth {
namespace {

// Slack for beats that are sums of fractions such as 1/3, which do not add up exactly in binary.
constexpr double kEpsilon = 1e-9;
constexpr int kMaxRepeat = 64;
// Caps the written-out lines of repeats and also the written-out words of groups, since nesting
// multiplies: three nested repeats of 64 already make 262144 copies.
constexpr size_t kMaxLines = 100000;
// Scores are short sounds and loops; a longer one is a mistake that would eat memory.
constexpr double kMaxSeconds = 300.0;

// One line after repeats are written out. The number is that of the source line, so copies of a
// repeated line report the place where it was written. The text is a view into the caller's score.
struct Line {
    int number;
    std::string_view text;
};

// The words are views into the text, so they are valid only as long as it is. Carriage return
// counts as a blank, which keeps it off the last word of a line that ends in CRLF.
std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
        size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') ++i;
        // Blanks at the end of the line leave an empty range here, which is not a word.
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// A comment is a word starting with '#' and the rest of the line; the '#' inside "F#4" is a sharp.
std::string_view withoutComment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            return line.substr(0, i);
        }
    }
    return line;
}

// Infinity and NaN are refused here because the range checks of the callers, written as below min
// or above max, would let NaN pass.
std::optional<double> parseNumber(std::string_view text) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    const auto value = readNumber(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// A number that may be written as a fraction: "2", "0.5", "-1" or "3/4".
std::optional<double> parseRatio(std::string_view text) {
    // Only the top may carry a minus sign: "-3/4" gives -0.75, while "3/-4" and "3/0" are
    // rejected.
    size_t slash = text.find('/');
    if (slash == std::string_view::npos) return parseNumber(text);
    auto top = parseNumber(text.substr(0, slash));
    auto bottom = parseNumber(text.substr(slash + 1));
    if (!top || !bottom || *bottom <= 0.0) return std::nullopt;
    return *top / *bottom;
}

// Lengths must be above zero, so that each note or rest moves the cursor forward.
std::optional<double> parseBeats(std::string_view text) {
    std::optional<double> value = parseRatio(text);
    if (!value || *value <= 0.0) return std::nullopt;
    return value;
}

struct WaveName {
    std::string_view name;
    Wave wave;
};

constexpr std::array<WaveName, 6> kWaves{{
    {"square", Wave::Square},
    {"pulse", Wave::Pulse},
    {"triangle", Wave::Triangle},
    {"saw", Wave::Saw},
    {"sine", Wave::Sine},
    {"noise", Wave::Noise},
}};

// Ties a key to the Voice member it sets and to the inclusive range allowed for it, so a new
// numeric key needs only a new table row.
struct VoiceKey {
    std::string_view name;
    double Voice::*field;
    double min, max;
};

// Holds the keys whose members are doubles; "wave" and "echoes" have other types and are handled
// in voiceKey itself.
constexpr std::array<VoiceKey, 15> kVoiceKeys{{
    {"duty", &Voice::duty, 0.01, 0.99},
    {"attack", &Voice::attack, 0.0, 10.0},
    {"decay", &Voice::decay, 0.0, 10.0},
    {"sustain", &Voice::sustain, 0.0, 1.0},
    {"release", &Voice::release, 0.0, 10.0},
    {"gain", &Voice::gain, 0.0, 2.0},
    {"pan", &Voice::pan, -1.0, 1.0},
    {"lowpass", &Voice::lowpass, 0.0, 20000.0},
    {"vibrato", &Voice::vibrato, 0.0, 12.0},
    {"vibratorate", &Voice::vibratoRate, 0.0, 50.0},
    {"vibratofade", &Voice::vibratoFade, 0.0, 10.0},
    {"transpose", &Voice::transpose, -48.0, 48.0},
    {"gate", &Voice::gate, 0.01, 1.0},
    {"echo", &Voice::echo, 0.0, 16.0},
    {"echogain", &Voice::echoGain, 0.0, 0.95},
}};

// Where a voice has got to while its `play` lines are read.
struct Cursor {
    // Beat is where the next note or rest starts. Length and velocity hold for the words that
    // follow until "len=" or "vel=" changes them, on later play lines too.
    double beat = 0.0;
    double length = 1.0;
    double velocity = 1.0;
};

// Holds the state of one parse. Handlers return false once fail has written the message, and the
// callers pass that false straight up to run.
class Parser {
  public:
    // The error string stays the caller's and may be null, in which case only the failure itself
    // is reported.
    explicit Parser(std::string* error) : error_(error) {}

    std::optional<Score> run(std::string_view text) {
        std::vector<Line> lines;
        if (!expandRepeats(text, lines)) return std::nullopt;
        for (const Line& line : lines) {
            line_ = line.number;
            std::vector<std::string_view> words = splitWords(line.text);
            if (!words.empty() && !statement(words)) return std::nullopt;
        }
        // A score made up of rests ends up here too, since rests add no note.
        if (score_.notes.empty()) {
            line_ = lines.empty() ? 1 : lines.back().number;
            fail("the score plays no notes");
            return std::nullopt;
        }
        // Zero for a score without a loop, which then passes both checks below.
        double loopFrames = loopBeats() * framesPerBeat(score_);
        // These checks run after the last line was read, so the message is pointed back at the
        // loop line.
        line_ = loopLine_;
        // At tempo 120 and meter 4 a bar is 4 * 22050 = 88200 frames and passes. At tempo 130 one
        // bar is about 81415.38 frames and fails, but 13 bars make 1058400 and pass.
        if (std::abs(loopFrames - std::round(loopFrames)) > 1e-6) {
            fail("the loop is not a whole number of samples long at this tempo and meter");
            return std::nullopt;
        }
        if (loopFrames > kMaxSeconds * kSampleRate) {
            fail("the loop is longer than ", format(kMaxSeconds), " seconds");
            return std::nullopt;
        }
        // Moves the score out of the parser, so a parser can be run only once.
        return std::move(score_);
    }

  private:
    // Joins the parts into one message and returns false, so that a handler can report and leave
    // in one statement. The line comes from line_, which must be set before anything can fail.
    template <typename... Parts>
    bool fail(const Parts&... parts) {
        if (error_) {
            *error_ = "line ";
            error_->append(std::to_string(line_)).append(": ");
            (error_->append(std::string_view(parts)), ...);
        }
        return false;
    }

    // Copies the score's lines without comments, with `repeat n` ... `end` blocks written out.
    bool expandRepeats(std::string_view text, std::vector<Line>& out) {
        struct Open {
            int line;
            int count;
            // Index in the output of the first line of the block's body.
            size_t first;
        };
        // A stack, so that "end" closes the innermost open repeat.
        std::vector<Open> open;
        int number = 0;
        // The second condition lets an empty text count as one line.
        while (!text.empty() || number == 0) {
            ++number;
            size_t newline = text.find('\n');
            std::string_view raw = text.substr(0, newline);
            text =
                newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
            std::string_view body = withoutComment(raw);
            std::vector<std::string_view> words = splitWords(body);
            line_ = number;
            if (!words.empty() && words[0] == "repeat") {
                std::optional<double> count =
                    words.size() == 2 ? parseNumber(words[1]) : std::nullopt;
                // The range is tested before the cast to int below, so the cast gets only whole
                // values from 1 to 64.
                if (!count || *count < 1 || *count > kMaxRepeat || *count != std::floor(*count)) {
                    return fail("repeat needs a whole count from 1 to ",
                                std::to_string(kMaxRepeat));
                }
                open.push_back({number, static_cast<int>(*count), out.size()});
            } else if (!words.empty() && words[0] == "end") {
                if (words.size() != 1) return fail("end takes nothing after it");
                if (open.empty()) return fail("end without repeat");
                Open block = open.back();
                open.pop_back();
                // The body is copied first, because a vector cannot insert a range of its own
                // elements.
                std::vector<Line> bodyLines(out.begin() + static_cast<long>(block.first),
                                            out.end());
                // The output already holds the body once, so only count - 1 copies are added. A
                // body of 3 lines with count 4 adds 9.
                if (out.size() + bodyLines.size() * (block.count - 1) > kMaxLines) {
                    return fail("the repeats write out more than ", std::to_string(kMaxLines),
                                " lines");
                }
                for (int i = 1; i < block.count; ++i) {
                    out.insert(out.end(), bodyLines.begin(), bodyLines.end());
                }
            } else {
                // Blank lines are kept as well and count towards the limit.
                out.push_back({number, body});
            }
        }
        if (!open.empty()) {
            line_ = open.back().line;
            return fail("repeat without end");
        }
        return true;
    }

    bool statement(const std::vector<std::string_view>& words) {
        std::string_view keyword = words[0];
        if (keyword == "voice") return voice(words);
        if (keyword == "play") return play(words);
        if (keyword == "tempo" || keyword == "meter" || keyword == "loop" || keyword == "peak") {
            return setting(words);
        }
        return fail("unknown statement '", keyword, "'");
    }

    bool setting(const std::vector<std::string_view>& words) {
        std::string_view keyword = words[0];
        if (words.size() != 2) return fail(keyword, " takes one number");
        // The cursors are tested too, because a play line with only rests or settings adds no
        // notes but has already moved through time.
        if (!score_.notes.empty() || !cursors_.empty()) {
            return fail(keyword, " must come before the first play line");
        }
        std::optional<double> value = parseNumber(words[1]);
        if (!value) return fail("'", words[1], "' is not a number");
        bool whole = *value == std::floor(*value);
        if (keyword == "tempo") {
            if (*value < 10.0 || *value > 2000.0)
                return fail("tempo must be 10 to 2000 beats a minute");
            score_.tempo = *value;
        } else if (keyword == "meter") {
            if (!whole || *value < 1 || *value > 16)
                return fail("meter must be 1 to 16 beats a bar");
            score_.meter = static_cast<int>(*value);
        } else if (keyword == "loop") {
            if (!whole || *value < 1 || *value > 256) return fail("loop must be 1 to 256 bars");
            score_.loopBars = static_cast<int>(*value);
            loopLine_ = line_;
        } else {
            // Only "peak" is left, as statement passes no other keyword to this method.
            if (*value < -40.0 || *value > 0.0) return fail("peak must be -40 to 0 dBFS");
            score_.peakDb = *value;
        }
        return true;
    }

    bool voice(const std::vector<std::string_view>& words) {
        if (words.size() < 2) return fail("voice needs a name");
        // Names must be unique because findVoice returns the first match. A voice line inside a
        // repeat of 2 or more fails here on its second copy.
        if (findVoice(words[1]) >= 0) return fail("voice '", words[1], "' is defined twice");
        Voice voice;
        voice.name = std::string(words[1]);
        for (size_t i = 2; i < words.size(); ++i) {
            size_t eq = words[i].find('=');
            if (eq == std::string_view::npos)
                return fail("expected key=value, got '", words[i], "'");
            if (!voiceKey(voice, words[i].substr(0, eq), words[i].substr(eq + 1))) return false;
        }
        // Done after all keys are read, so a duty given to a square has no effect, whatever the
        // order of the keys.
        if (voice.wave == Wave::Square) voice.duty = 0.5;
        // Voices are only ever appended, so the indexes stored in notes and cursors stay valid.
        score_.voices.push_back(voice);
        return true;
    }

    bool voiceKey(Voice& voice, std::string_view key, std::string_view value) {
        if (key == "wave") {
            for (const WaveName& wave : kWaves) {
                if (wave.name == value) {
                    voice.wave = wave.wave;
                    return true;
                }
            }
            return fail("unknown wave '", value, "'");
        }
        // Parsed before the key is looked up, but a bad number is reported only once the key is
        // known, so a misspelt key gets the message about the key.
        std::optional<double> number = parseRatio(value);
        if (key == "echoes") {
            // The value goes through parseRatio, so "4/2" is accepted as 2.
            if (!number || *number < 0 || *number > 8 || *number != std::floor(*number)) {
                return fail("echoes must be a whole number from 0 to 8");
            }
            voice.echoes = static_cast<int>(*number);
            return true;
        }
        for (const VoiceKey& entry : kVoiceKeys) {
            if (entry.name != key) continue;
            if (!number) return fail("'", value, "' is not a number");
            if (*number < entry.min || *number > entry.max) {
                return fail(key, " must be within ", format(entry.min), " to ", format(entry.max));
            }
            voice.*entry.field = *number;
            return true;
        }
        return fail("unknown voice key '", key, "'");
    }

    // "play lead ..." or, to double a part, "play bell,chime ...".
    bool play(const std::vector<std::string_view>& words) {
        if (words.size() < 2) return fail("play needs a voice name");
        std::vector<std::string_view> expanded;
        size_t next = 2;
        if (!expandGroups(words, next, expanded)) return false;
        // At the top level expandGroups stops early only at a closing bracket that no group
        // opened.
        if (next != words.size()) return fail("']' without '['");
        std::string_view names = words[1];
        while (true) {
            size_t comma = names.find(',');
            std::string_view name = names.substr(0, comma);
            int voice = findVoice(name);
            if (voice < 0) return fail("unknown voice '", name, "'");
            // emplace leaves an existing cursor alone, so a voice goes on from where its last play
            // line stopped; a new voice starts at beat 0.
            Cursor& cursor = cursors_.emplace(voice, Cursor{}).first->second;
            // Each named voice plays the same words from its own cursor, so doubled voices line up
            // only if their cursors stand at the same beat.
            for (std::string_view word : expanded) {
                if (!playWord(voice, cursor, word)) return false;
            }
            if (comma == std::string_view::npos) return true;
            names = names.substr(comma + 1);
        }
    }

    // Writes out "[ ... ]xN" groups (which may nest) from words[next] up to the closing
    // bracket of the current group or the end of the line.
    bool expandGroups(const std::vector<std::string_view>& words, size_t& next,
                      std::vector<std::string_view>& out) {
        while (next < words.size()) {
            std::string_view word = words[next];
            // The bracket is not consumed here; the caller that opened the group reads it and its
            // count.
            if (word.starts_with(']')) return true;
            ++next;
            // The opening bracket must be a word of its own. "[C4" is passed on as a plain word
            // and later fails as a bad note.
            if (word != "[") {
                out.push_back(word);
                continue;
            }
            std::vector<std::string_view> group;
            // Inner groups are written out first: "[ C4 [ E4 ]x2 ]x3" collects C4 E4 E4 and then
            // adds it three times, 9 words in all.
            if (!expandGroups(words, next, group)) return false;
            if (next == words.size()) return fail("'[' without ']xN'");
            std::string_view close = words[next++];
            std::optional<double> count =
                close.starts_with("]x") ? parseNumber(close.substr(2)) : std::nullopt;
            if (!count || *count < 1 || *count > kMaxRepeat || *count != std::floor(*count)) {
                return fail("a group must close with ]xN, N a whole count from 1 to ",
                            std::to_string(kMaxRepeat));
            }
            if (out.size() + group.size() * static_cast<size_t>(*count) > kMaxLines) {
                return fail("the groups write out more than ", std::to_string(kMaxLines), " words");
            }
            for (int i = 0; i < static_cast<int>(*count); ++i) {
                out.insert(out.end(), group.begin(), group.end());
            }
        }
        return true;
    }

    bool playWord(int voice, Cursor& cursor, std::string_view word) {
        if (word == "|") {
            double bar = cursor.beat / score_.meter;
            // A bar line only checks the count and moves nothing. At meter 4, beat 8 is bar 2.0
            // and passes, while beat 6 is bar 1.5 and fails.
            if (std::abs(bar - std::round(bar)) > kEpsilon) {
                return fail("bar line at beat ", format(cursor.beat),
                            " is not at the start of a bar");
            }
            return true;
        }
        size_t eq = word.find('=');
        if (eq != std::string_view::npos)
            return playSetting(cursor, word.substr(0, eq), word.substr(eq + 1));
        size_t colon = word.find(':');
        // A length after the colon holds for this word alone: "C4:1/2" lasts half a beat and the
        // cursor's length stays as it was. In "C4+E4:2" it covers the whole chord.
        double length = cursor.length;
        if (colon != std::string_view::npos) {
            std::optional<double> beats = parseBeats(word.substr(colon + 1));
            if (!beats) return fail("bad length in '", word, "'");
            length = *beats;
            word = word.substr(0, colon);
        }
        // Rests are checked as well. With 2 bars of 4 beats, a word at beat 7 may last 1 beat but
        // not 2.
        if (score_.loopBars > 0 && cursor.beat + length > loopBeats() + kEpsilon) {
            return fail("'", word, "' runs past the end of the loop");
        }
        // Turns the end beat into seconds; at tempo 120 the limit is reached at beat 600.
        if ((cursor.beat + length) * 60.0 / score_.tempo > kMaxSeconds) {
            return fail("the score runs longer than ", format(kMaxSeconds), " seconds");
        }
        // The beat moves once a word, after its notes are stored, so all notes of a chord share
        // one start.
        if (word != "r" && !notes(voice, cursor.beat, length, cursor.velocity, word)) return false;
        cursor.beat += length;
        return true;
    }

    bool playSetting(Cursor& cursor, std::string_view key, std::string_view value) {
        if (key == "len") {
            std::optional<double> beats = parseBeats(value);
            if (!beats) return fail("bad length '", value, "'");
            cursor.length = *beats;
            return true;
        }
        if (key == "vel") {
            std::optional<double> velocity = parseNumber(value);
            if (!velocity || *velocity < 0.0 || *velocity > 1.0) return fail("vel must be 0 to 1");
            cursor.velocity = *velocity;
            return true;
        }
        return fail("unknown setting '", key, "'");
    }

    // "C4", a chord "C4+E4+G4" or a slide "C4>G4".
    bool notes(int voice, double start, double length, double velocity, std::string_view word) {
        // Looked for before any plus sign, so a slide joins two single notes: "C4>G4" goes from 60
        // to 67, and "C4+E4>G4" is rejected.
        size_t slide = word.find('>');
        if (slide != std::string_view::npos) {
            auto from = parsePitch(word.substr(0, slide));
            auto to = parsePitch(word.substr(slide + 1));
            if (!from || !to) return fail("bad slide '", word, "'");
            score_.notes.push_back({voice, start, length, double(*from), double(*to), velocity});
            return true;
        }
        // Takes one name off the front per round. A plus at the end leaves an empty name, which
        // parsePitch rejects.
        while (true) {
            size_t plus = word.find('+');
            auto pitch = parsePitch(word.substr(0, plus));
            if (!pitch) return fail("bad note '", word.substr(0, plus), "'");
            score_.notes.push_back(
                {voice, start, length, double(*pitch), double(*pitch), velocity});
            if (plus == std::string_view::npos) return true;
            word = word.substr(plus + 1);
        }
    }

    // Returns the index in score_.voices, or -1 if no voice has that name.
    int findVoice(std::string_view name) const {
        for (size_t i = 0; i < score_.voices.size(); ++i) {
            if (score_.voices[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    // Length of the loop in beats, 0 when the score has none.
    double loopBeats() const { return double(score_.loopBars) * score_.meter; }

    static std::string format(double value) { return shortestNumber(value); }

    std::string* error_;
    // Source line used by fail.
    int line_ = 0;
    // Line of the last loop setting, kept for the checks at the end of run.
    int loopLine_ = 0;
    Score score_;
    // Keyed by voice index; an entry appears when a play line first names the voice.
    std::unordered_map<int, Cursor> cursors_;
};

}  // namespace

// Uses a new parser for each call, so nothing carries over between scores. The error string is
// written only on failure.
std::optional<Score> parseScore(std::string_view text, std::string* error) {
    return Parser(error).run(text);
}

}  // namespace platform::synth
