#include "platform/storage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "platform/temp_files.h"

namespace {

namespace fs = std::filesystem;

class StorageTest : public ::testing::Test {
  protected:
    StorageTest() {
        static int counter = 0;
        folder = fs::temp_directory_path() /
                 ("skewer-storage-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(folder);
        fs::create_directories(folder / "private");
        outside = folder / "outside.txt";
        std::ofstream(outside) << "not the game's";
    }
    ~StorageTest() override { fs::remove_all(folder); }

    fs::path privateFolder() const { return folder / "private"; }
    std::set<std::string> filesInPrivateFolder() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(privateFolder()))
            names.insert(e.path().filename().string());
        return names;
    }
    std::string outsideText() const {
        std::ifstream in(outside);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path folder;
    fs::path outside;
};

// Two games saving into one folder at once: every read finds one whole file or the other.
TEST_F(StorageTest, TwoWritersNeverLeaveABrokenFile) {
    const std::string a = "[A]\n" + std::string(60000, 'a') + "\n";
    const std::string b = "[B]\n" + std::string(90000, 'b') + "\n";
    platform::Storage first(privateFolder().string()), second(privateFolder().string());
    ASSERT_TRUE(first.writeAtomic("saveMst.sav", a));
    std::atomic<bool> done{false};
    auto writer = [&](platform::Storage& s, const std::string& text) {
        for (int i = 0; i < 400; ++i) s.writeAtomic("saveMst.sav", text);
    };
    std::thread t1(writer, std::ref(first), a), t2(writer, std::ref(second), b);
    int broken = 0;
    std::thread reader([&] {
        platform::Storage r(privateFolder().string());
        while (!done) {
            const auto text = r.read("saveMst.sav");
            if (!text || (*text != a && *text != b)) ++broken;
        }
    });
    t1.join();
    t2.join();
    done = true;
    reader.join();
    EXPECT_EQ(broken, 0);
    EXPECT_EQ(filesInPrivateFolder(), std::set<std::string>{"saveMst.sav"});
}

// A link planted where a write puts its temporary file must not carry the write out of the
// folder: the write makes its own file or fails, and what the link points at stays as it was.
TEST_F(StorageTest, APlantedLinkNeverTakesTheWriteOutOfItsFolder) {
    platform::Storage storage(privateFolder().string());
    std::vector<std::string> planted = {"saveMst.sav.tmp"};
    for (unsigned long n = 0; n < 64; ++n)
        planted.push_back(platform::tempFileName("saveMst.sav", ::getpid(), n));
    for (const std::string& name : planted) fs::create_symlink(outside, privateFolder() / name);
    ASSERT_TRUE(storage.writeAtomic("saveMst.sav", "[Date]\nyear = 4\n"));
    EXPECT_EQ(outsideText(), "not the game's");
    EXPECT_EQ(storage.read("saveMst.sav"), "[Date]\nyear = 4\n");
    EXPECT_FALSE(fs::is_symlink(privateFolder() / "saveMst.sav"));
}

// A write killed between creating its temporary file and renaming it leaves the file behind;
// the next start clears it, but never the file of a game that is still running.
TEST_F(StorageTest, LeftoverTemporaryFilesAreRemovedAtTheNextStart) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);  // its id now names no running process
    const std::string dead = platform::tempFileName("saveMst.sav", child, 3);
    const std::string oldStyle = "settingMst.sav.tmp";
    const std::string live = platform::tempFileName("saveMst.sav", ::getppid(), 1);
    for (const std::string& name : {dead, oldStyle, live, std::string("notes.txt")})
        std::ofstream(privateFolder() / name) << "half a save";
    platform::Storage storage(privateFolder().string());
    EXPECT_EQ(filesInPrivateFolder(), (std::set<std::string>{live, "notes.txt"}));
}

TEST(TempFileNames, OnlyOurOwnNamesNameAnOwner) {
    EXPECT_EQ(platform::tempFileOwner(platform::tempFileName("saveMst.sav", 4321, 7)), 4321);
    for (const char* other : {"saveMst.sav", ".saveMst.sav.tmp", ".a.12.tmp", ".a.x.3.tmp",
                              ".a.-5.3.tmp", "a.12.3.tmp", ".a.12.3.tmpx", ".a.12.3x.tmp"})
        EXPECT_EQ(platform::tempFileOwner(other), -1) << other;
}

// What is in the save's place decides: nothing, a file, or something that cannot be read.
TEST_F(StorageTest, ReadingTellsAMissingFileFromAnUnreadableOne) {
    platform::Storage storage(privateFolder().string());
    std::string text;
    EXPECT_EQ(storage.readFile("saveMst.sav", &text), platform::FileState::Missing);
    fs::create_directory(privateFolder() / "saveMst.sav");
    EXPECT_EQ(storage.readFile("saveMst.sav", &text), platform::FileState::Unreadable);
    ASSERT_EQ(::mkfifo((privateFolder() / "pipe").c_str(), 0644), 0);
    EXPECT_EQ(storage.readFile("pipe", &text), platform::FileState::Unreadable);
    fs::create_symlink("loop", privateFolder() / "loop");
    EXPECT_EQ(storage.readFile("loop", &text), platform::FileState::Unreadable);
    ASSERT_TRUE(storage.writeAtomic("settingMst.sav", "[Volume]\n"));
    EXPECT_EQ(storage.readFile("settingMst.sav", &text), platform::FileState::Read);
    EXPECT_EQ(text, "[Volume]\n");
    // A folder in the save's place cannot be replaced; the write says so.
    EXPECT_FALSE(storage.writeAtomic("saveMst.sav", "[Date]\n"));
}

}  // namespace
