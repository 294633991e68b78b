/*
 * Turns the program's arguments into a CommandLine record, or into one error message.
 * parseCommandLine walks the arguments once and matches each against the known options. Its local
 * helpers fetch the following argument and parse counts, while platformValue and displayValue
 * check their own formats. A helper that returns false has already written the error, so callers
 * only pass the failure on.
 */
#include "command_line.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// The whole text has to be digits that fit 64 bits. Empty text, a sign, a leading space or an
// overflow fails in from_chars, and "12x" fails because the parse ends before the text does. In
// that last case *out already holds 12, so use it only after a true result.
bool parseCount(std::string_view text, std::uint64_t* out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
    return ec == std::errc{} && end == text.data() + text.size();
}

// A template because the value argument is a lambda local to parseCommandLine, whose type has no
// name.
template <class Value>
bool platformValue(Value& value, CommandLine* out, std::string* error) {
    std::string text;
    if (!value(&text)) return false;
    if (text != "android" && text != "desktop") {
        *error = "--platform is android or desktop, not '" + text + "'";
        return false;
    }
    out->androidPlatform = text == "android";
    return true;
}

// "720x1280" or "720x1280@2": the density is the display's scale (1 at 160 dpi, 2.625 at 420),
// not its dots per inch, so a value in dpi is refused rather than rasterising every picture
// hundreds of times too large.
constexpr double kLeastDensity = 0.5, kMostDensity = 8;

template <class Value>
bool displayValue(Value& value, CommandLine* out, std::string* error) {
    std::string text;
    if (!value(&text)) return false;
    int w = 0, h = 0;
    double density = 1;
    char rest = 0;
    // The count of filled fields tells the forms apart: "720x1280" gives 2 and leaves the density
    // at 1, "720x1280@2" gives 3. The extra %c catches text after the density, so "720x1280@2x"
    // gives 4 and is refused.
    const int n = std::sscanf(text.c_str(), "%dx%d@%lf%c", &w, &h, &density, &rest);
    // The density tests are negated so that a NaN, which fails every comparison, is refused too. A
    // value of 420 fails the upper limit of 8.
    if ((n != 2 && n != 3) || w <= 0 || h <= 0 || !(density >= kLeastDensity) ||
        !(density <= kMostDensity)) {
        *error =
            "--display needs WIDTHxHEIGHT or WIDTHxHEIGHT@DENSITY, the density a scale from "
            "0.5 to 8 (1 at 160 dpi), not '" +
            text + "'";
        return false;
    }
    // Written only after all checks, so a refused value leaves the size and density as they were.
    out->displayWidth = w;
    out->displayHeight = h;
    out->density = density;
    return true;
}

}  // namespace

// The adjacent literals join into one static string, which the caller must not free. The list is
// kept by hand, so a new option has to be added both here and in parseCommandLine.
const char* commandLineHelp() {
    return "Usage: skewer-road [options]\n"
           "  --headless          run without a window or audio device\n"
           "  --frames N          stop after N frames\n"
           "  --seed N            seed the random generator (the same seed and input repeat a "
           "run)\n"
           "  --data-dir DIR      keep the save and settings files in DIR\n"
           "  --room NAME         start in that room, with the game state loaded as the title "
           "does\n"
           "  --input FILE        scripted input, one event a line:\n"
           "                        <frame> down|move|up <x> <y>   touch in view units\n"
           "                        <frame> key "
           "back|enter|space|left|right|up|down|backspace|0..9\n"
           "                        <frame> text <utf-8>            committed text\n"
           "                        <frame> compose <utf-8>         input-method composition\n"
           "                      '#' starts a comment; frames count from 0\n"
           "  --screenshot FILE   write the last frame as PNG\n"
           "  --dump-state FILE   write the game state, room, frame and clock at exit\n"
           "  --dev-keys          enable the development keys\n"
           "  --autoplay          let the built-in player serve customers\n"
           "  --system-language C language code the headless device reports (default en)\n"
           "  --platform P        android or desktop: the platform the headless device reports\n"
           "  --display WxH[@D]   display size in pixels (and density, 1 at 160 dpi) it reports\n"
           "  --help              show this text\n";
}

// Stops at the first error, with the options before it already stored in out, so the record is
// complete only after a true result. When an option is repeated, the last one wins. --help only
// sets its flag; the arguments after it are still checked.
bool parseCommandLine(int argc, const char* const* argv, CommandLine* out, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument whatever it looks like, so "--room --headless" asks for a room
        // named "--headless". It advances the loop's own index, which keeps the value from being
        // read as an option.
        auto value = [&](std::string* into) {
            if (i + 1 >= argc) {
                *error = std::string(arg) + " needs a value";
                return false;
            }
            *into = argv[++i];
            return true;
        };
        // Filled only after a successful parse; being optional, it keeps an explicit 0 distinct
        // from an option that was not given.
        auto count = [&](std::optional<std::uint64_t>* into) {
            std::string text;
            if (!value(&text)) return false;
            std::uint64_t n = 0;
            if (!parseCount(text, &n)) {
                *error = std::string(arg) + " needs a whole number, not '" + text + "'";
                return false;
            }
            *into = n;
            return true;
        };
        // Stays true for plain switches; only the options that take a value can clear it.
        bool ok = true;
        if (arg == "--headless")
            out->headless = true;
        else if (arg == "--dev-keys")
            out->devKeys = true;
        else if (arg == "--autoplay")
            out->autoplay = true;
        else if (arg == "--help" || arg == "-h")
            out->help = true;
        else if (arg == "--frames")
            ok = count(&out->frames);
        else if (arg == "--seed")
            ok = count(&out->seed);
        else if (arg == "--data-dir")
            ok = value(&out->dataDir);
        else if (arg == "--room")
            ok = value(&out->room);
        else if (arg == "--input")
            ok = value(&out->inputFile);
        else if (arg == "--screenshot")
            ok = value(&out->screenshotFile);
        else if (arg == "--dump-state")
            ok = value(&out->dumpStateFile);
        else if (arg == "--system-language")
            ok = value(&out->systemLanguage);
        else if (arg == "--platform")
            ok = platformValue(value, out, error);
        else if (arg == "--display")
            ok = displayValue(value, out, error);
        else {
            *error = "unknown option " + std::string(arg) + " (see --help)";
            return false;
        }
        if (!ok) return false;
    }
    return true;
}
