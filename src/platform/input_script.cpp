/*
 * Turns a text script into input events keyed by frame number, and merges them into a frame's
 * input on request. Each line holds a frame number, a verb and the verb's arguments. load reads a
 * file and hands its text to parse, which fills frames_; apply then looks up one frame and leaves
 * the stored events in place, so parsing has to come first.
 */
#include "platform/input_script.h"

#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/utf8.h"

namespace platform {

namespace {

struct KeyName {
    const char* name;
    Key key;
};

constexpr std::array<KeyName, 18> kKeyNames{{
    {"back", Key::Back},
    {"enter", Key::Enter},
    {"space", Key::Space},
    {"left", Key::Left},
    {"right", Key::Right},
    {"up", Key::Up},
    {"down", Key::Down},
    {"backspace", Key::Backspace},
    {"0", Key::Digit0},
    {"1", Key::Digit1},
    {"2", Key::Digit2},
    {"3", Key::Digit3},
    {"4", Key::Digit4},
    {"5", Key::Digit5},
    {"6", Key::Digit6},
    {"7", Key::Digit7},
    {"8", Key::Digit8},
    {"9", Key::Digit9},
}};

// A bad line is quoted in the message, but never more of it than fits on a terminal line: a
// script of one huge line must not flood the error output.
constexpr std::size_t kQuotedCodePoints = 80;

std::string quoteLine(const std::string& line) {
    std::string shown = utf8Prefix(line, kQuotedCodePoints);
    // Fewer bytes than the line had means it was cut, which the dots show.
    if (shown.size() < line.size()) shown += "...";
    return " in \"" + shown + "\"";
}

}  // namespace

// Names match exactly, including case; an unknown name leaves *key untouched.
bool keyFromName(const std::string& name, Key* key) {
    for (const auto& k : kKeyNames)
        if (name == k.name) {
            *key = k.key;
            return true;
        }
    return false;
}

// Stops at the first bad line, with the events of earlier lines already stored. Nothing is cleared
// at the start, so a second script adds to the first.
bool InputScript::parse(const std::string& text, std::string* error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // Captures number and line by reference, so the message names the line being read at the
    // moment of failure.
    auto fail = [&](const std::string& why) {
        if (error) *error = "input line " + std::to_string(number) + ": " + why + quoteLine(line);
        return false;
    };
    while (std::getline(lines, line)) {
        // Counted before blank and comment lines are skipped, so the number matches what an editor
        // shows.
        ++number;
        std::string body = line;
        // A comment starts with "#" unless it is inside the text of a text event.
        std::istringstream words(body);
        std::string frameWord, verb;
        if (!(words >> frameWord) || frameWord[0] == '#') continue;
        std::uint64_t frame = 0;
        // Digits only: stoull would quietly wrap "-1" round to the last frame there is.
        if (!std::isdigit(static_cast<unsigned char>(frameWord[0])))
            return fail("bad frame number");
        try {
            std::size_t used = 0;
            frame = std::stoull(frameWord, &used);
            // stoull stops at the first character that isn't a digit: "12ab" gives 12 with used at
            // 2, not 4, and is refused. A number too large for it throws and ends in the handler
            // below.
            if (used != frameWord.size()) return fail("bad frame number");
        } catch (...) {
            return fail("bad frame number");
        }
        if (!(words >> verb)) return fail("missing event");
        // Lines for the same frame share one entry, and frames may appear in any order in the
        // script.
        FrameInput& in = frames_[frame];
        if (verb == "down" || verb == "move" || verb == "up") {
            double x, y;
            if (!(words >> x >> y)) return fail("missing position");
            if (!std::isfinite(x) || !std::isfinite(y)) return fail("bad position");
            const TouchPhase phase = verb == "down"   ? TouchPhase::Down
                                     : verb == "move" ? TouchPhase::Move
                                                      : TouchPhase::Up;
            in.touches.push_back({phase, x, y});
        } else if (verb == "key") {
            std::string name;
            Key key;
            if (!(words >> name) || !keyFromName(name, &key)) return fail("unknown key");
            in.keys.push_back(key);
        } else if (verb == "text") {
            std::string rest;
            std::getline(words, rest);
            // Drops just the one space that separates the verb, so "5 text  hi" with two spaces
            // yields " hi".
            if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
            in.texts.push_back(rest);
        } else if (verb == "compose") {
            // An input method's composition as it stands; nothing after the verb ends it.
            std::string rest;
            std::getline(words, rest);
            if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
            // Assigned even when empty, because an empty composition means it ended while an
            // absent one means no change.
            in.composition = rest;
        } else {
            return fail("unknown event");
        }
        std::string extra;
        // Allows a trailing comment: "3 down 10 20 # tap" passes, "3 down 10 20 30" fails. Text
        // and compose have already taken the rest of their line.
        if (verb != "text" && verb != "compose" && (words >> extra) && extra[0] != '#')
            return fail("unexpected words after the event");
    }
    return true;
}

bool InputScript::load(const std::string& path, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        if (error) *error = "cannot read input file " + path;
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    return parse(all.str(), error);
}

// Scripted events go after those already in input; a scripted composition replaces the existing
// one.
void InputScript::apply(std::uint64_t frame, FrameInput& input) const {
    auto it = frames_.find(frame);
    if (it == frames_.end()) return;
    const FrameInput& f = it->second;
    input.touches.insert(input.touches.end(), f.touches.begin(), f.touches.end());
    input.keys.insert(input.keys.end(), f.keys.begin(), f.keys.end());
    input.texts.insert(input.texts.end(), f.texts.begin(), f.texts.end());
    if (f.composition) input.composition = f.composition;
}

}  // namespace platform
