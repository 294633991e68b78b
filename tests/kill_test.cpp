#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "headless_fixture.h"
#include "kill/save_generations.h"
#include "platform/temp_files.h"
#include "state/save_files.h"

namespace {

namespace fs = std::filesystem;

// How many times the saving child is killed; a long run sets SKEWER_KILLS.
int killCount() {
    const char* env = std::getenv("SKEWER_KILLS");
    return env ? std::max(1, std::atoi(env)) : 200;
}

// Starts the saving loop and waits until it writes.
pid_t startSaver(const fs::path& folder) {
    int out[2];
    if (::pipe(out) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execl(SKEWER_SAVE_LOOP, SKEWER_SAVE_LOOP, folder.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    char ready[6] = {};
    const bool started = ::read(out[0], ready, sizeof ready) == sizeof ready;
    ::close(out[0]);
    return started ? pid : -1;
}

// What the k-th round writes, made by the same code the game saves with.
struct Round {
    std::string save, settings;
};
Round roundText(int k) {
    dataManager& d = ensureDataManager();
    fillRecordFor(d, k);
    return {saveFileText(), settingsFileText()};
}

// The round a save file holds, read from the money it carries; -1 when it holds none.
int roundOfSave(const std::string& text) {
    const std::string key = "currency = ";
    const std::size_t at = text.find(key);
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + key.size());
}

// The settings cycle through 72 rounds; any whole file is one of them.
bool isWholeSettings(const std::string& text) {
    for (int k = 0; k < 72; ++k)
        if (roundText(k).settings == text) return true;
    return false;
}

// A child saves the game and the settings in a loop; it is killed at random instants. After
// every kill each file is whole: exactly what some round wrote, and the save never goes back to
// an older round than the one found before.
TEST(KillTest, EveryKillLeavesBothFilesWhole) {
    HeadlessGame checker;  // lays out the expected texts
    const fs::path folder = checker.folder / "saving";
    std::mt19937 rng(20261225);
    std::uniform_int_distribution<int> wait(0, 15000);  // microseconds after the loop starts
    int lastRound = 0, rounds = 0;
    const int kills = killCount();
    for (int n = 0; n < kills; ++n) {
        const pid_t child = startSaver(folder);
        ASSERT_GT(child, 0) << "kill " << n;
        std::this_thread::sleep_for(std::chrono::microseconds(wait(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself, kill " << n;

        platform::Storage reader(folder.string());  // as the next start would
        const auto save = reader.read(kSaveFileName);
        const auto settings = reader.read(kSettingsFileName);
        if (!save) {
            ASSERT_EQ(lastRound, 0) << "the save vanished, kill " << n;
            continue;
        }
        const int k = roundOfSave(*save);
        ASSERT_GE(k, lastRound) << "kill " << n;
        ASSERT_EQ(*save, roundText(k).save) << "kill " << n << ", round " << k;
        ASSERT_TRUE(settings && isWholeSettings(*settings)) << "kill " << n;
        rounds += k - lastRound;
        lastRound = k;
    }
    // The next start clears what killed writes left behind.
    platform::Storage restarted(folder.string());
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(platform::tempFileOwner(entry.path().filename().string()), -1)
            << entry.path().filename();
    std::printf("kill test: %d kills, %d rounds saved\n", kills, rounds);
    EXPECT_GT(rounds, 0);
}

}  // namespace
