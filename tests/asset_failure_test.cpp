/*
 * Starts the real program on a damaged copy of the game's pictures and checks that it refuses to
 * run and names the file at fault. Each case supplies a function that breaks one thing in the
 * copy; the test then runs the program through the shell, collects its output in a file and
 * searches it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// A file that can't be opened gives an empty string, so if the program left no output the searches
// in it fail.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

struct BrokenAsset {
    const char* what;
    // Receives the sprites folder of the copy, never the original. A plain function pointer, so
    // the lambdas given for it can't capture anything.
    void (*breakIt)(const fs::path& sprites);
    const char* named;  // the file the message must name
};

// A copy of the game's pictures with one thing broken, and the real program started on it:
// it refuses to start, and its message names the file.
class BrokenAssets : public ::testing::TestWithParam<BrokenAsset> {};

TEST_P(BrokenAssets, StopTheStartNamingTheFile) {
    // The process id and the case name keep test processes that run side by side out of each
    // other's folders.
    const fs::path base = fs::temp_directory_path() /
                          ("skewer-assets-" + std::to_string(::getpid()) + "-" + GetParam().what);
    fs::remove_all(base);
    fs::create_directories(base);
    fs::copy(fs::path(SKEWER_ASSET_DIR) / "sprites", base / "sprites", fs::copy_options::recursive);
    // The sounds are not altered, so a link is enough. remove_all deletes the link itself and does
    // not follow it into the real folder.
    fs::create_directory_symlink(fs::path(SKEWER_ASSET_DIR) / "sounds", base / "sounds");
    GetParam().breakIt(base / "sprites");
    // The frame limit makes the program end by itself if it starts after all, so the test fails
    // instead of hanging.
    const std::string cmd = "SKEWER_ASSET_DIR=" + base.string() + " " + SKEWER_BINARY +
                            " --headless --frames 5 --data-dir " + (base / "data").string() +
                            " > " + (base / "out.txt").string() + " 2>&1";
    const int rc = std::system(cmd.c_str());
    const std::string out = slurp(base / "out.txt");
    // EXPECT and not ASSERT, so the folder is removed even when a check fails.
    EXPECT_NE(rc, 0) << out;
    EXPECT_NE(out.find("cannot start"), std::string::npos) << out;
    EXPECT_NE(out.find(GetParam().named), std::string::npos) << out;
    fs::remove_all(base);
}

// The pattern is a regular expression and only its first match is replaced. Without a match the
// file keeps its text and the start it should prevent succeeds.
void replaceIn(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = slurp(file);
    text = std::regex_replace(text, std::regex(from), to, std::regex_constants::format_first_only);
    std::ofstream(file, std::ios::binary) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Assets, BrokenAssets,
    ::testing::Values(BrokenAsset{"notAPicture",
                                  [](const fs::path& s) {
                                      // Opening the stream empties the file first, so the picture
                                      // is left as just this unclosed fragment.
                                      std::ofstream(s / "world_map" / "sprMainWorldMap.svg")
                                          << "<svg><g";
                                  },
                                  "sprMainWorldMap.svg"},
                      BrokenAsset{"missingManifest",
                                  [](const fs::path& s) { fs::remove(s / "world_map.ini"); },
                                  "world_map.ini"},
                      BrokenAsset{"absurdFrameCount",
                                  [](const fs::path& s) {
                                      replaceIn(s / "world_map.ini", "frames = 1",
                                                "frames = 2000000000");
                                  },
                                  "world_map.ini"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
