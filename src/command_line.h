#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct CommandLine {
    bool headless = false;
    std::optional<std::uint64_t> frames;
    std::optional<std::uint64_t> seed;
    std::string dataDir;
    std::string room;
    std::string inputFile;
    std::string screenshotFile;
    std::string dumpStateFile;
    bool devKeys = false;
    bool autoplay = false;
    bool help = false;
    std::string systemLanguage = "en";  // what the headless device reports
    // What else the headless device reports, to repeat a phone's run (a browser's, say).
    bool androidPlatform = false;
    int displayWidth = 0, displayHeight = 0;  // 0: the desktop window's size
    double density = 1;
};

// False with a message when an option is unknown or lacks its value.
bool parseCommandLine(int argc, const char* const* argv, CommandLine* out, std::string* error);
const char* commandLineHelp();
