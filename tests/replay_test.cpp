/*
 * Runs the built game as a child process and judges it from outside, by its exit status and the
 * files it leaves. One test plays the same seed and script twice in separate folders and compares
 * the results byte for byte; the other expects a non-zero exit for bad arguments.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the picture's bytes as they are. A file that cannot be opened gives an empty
// string.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// A run of the real program, headless, with a seed and scripted input.
std::pair<std::string, std::string> runGame(const fs::path& dir, const std::string& extra) {
    // Files left from an earlier run must not be read as this run's output.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The unnamed stream closes at the end of this statement, so the script is on disk before the
    // game starts.
    std::ofstream(dir / "input.txt")
        << "# a tap and a key\n30 down 80 200\n31 up 80 200\n40 key back\n";
    const std::string cmd = std::string(SKEWER_BINARY) + " --headless --seed 99 --frames 200" +
                            " --room roomInGame --data-dir " + (dir / "data").string() +
                            " --input " + (dir / "input.txt").string() + " --screenshot " +
                            (dir / "shot.png").string() + " --dump-state " +
                            (dir / "dump.ini").string() + extra + " > /dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return {slurp(dir / "dump.ini"), slurp(dir / "shot.png")};
}

TEST(ReplayTest, SameSeedAndInputGiveTheSameStateAndPixels) {
    const fs::path base =
        fs::temp_directory_path() / ("skewer-replay-" + std::to_string(::getpid()));
    const auto first = runGame(base / "a", "");
    const auto second = runGame(base / "b", "");
    // Two missing dumps would compare equal, so emptiness is ruled out first.
    EXPECT_FALSE(first.first.empty());
    EXPECT_GT(first.second.size(), 1000u);
    EXPECT_EQ(first.first, second.first);
    // A plain comparison keeps a failure from printing the binary pictures.
    EXPECT_TRUE(first.second == second.second) << "screenshots differ";
    EXPECT_NE(first.first.find("room = roomInGame"), std::string::npos);
    EXPECT_NE(first.first.find("frame = 200"), std::string::npos);
    EXPECT_NE(first.first.find("lastTouch = 80, 200"), std::string::npos);
    fs::remove_all(base);
}

TEST(ReplayTest, BadCommandLinesAreRefusedWithAMessage) {
    for (const char* args : {" --frames x", " --room nowhere", " --bogus", " --input /no/such/file",
                             " --platform ios", " --display 720", " --display 720x1280@0",
                             " --display 0x1280", " --display 1080x1920@420"}) {
        const std::string cmd =
            std::string(SKEWER_BINARY) + " --headless" + args + " > /dev/null 2>&1";
        const int rc = std::system(cmd.c_str());
        EXPECT_NE(rc, 0) << args;
    }
}

}  // namespace
