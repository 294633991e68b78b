#include "command_line.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace {

bool parseCount(std::string_view text, std::uint64_t* out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
    return ec == std::errc{} && end == text.data() + text.size();
}

}  // namespace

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
           "  --help              show this text\n";
}

bool parseCommandLine(int argc, const char* const* argv, CommandLine* out, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string* into) {
            if (i + 1 >= argc) {
                *error = std::string(arg) + " needs a value";
                return false;
            }
            *into = argv[++i];
            return true;
        };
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
        else {
            *error = "unknown option " + std::string(arg) + " (see --help)";
            return false;
        }
        if (!ok) return false;
    }
    return true;
}
