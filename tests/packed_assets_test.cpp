/*
 * Runs platform::unpackAssets against a small packed store built in a throwaway folder and checks
 * what lands in the target folder. The fixture writes the store and its index before each test; a
 * test then edits the index or the files and unpacks again through one helper. Together the tests
 * fix three rules: an unchanged index leaves the copy alone, a changed one replaces it whole, and
 * a run that fails leaves the earlier copy as it was.
 */
#include "platform/sdl/packed_assets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A packed store as the Android package carries it (files plus their index), and the private
// folder the game copies them into.
class PackedAssetsTest : public ::testing::Test {
  protected:
    PackedAssetsTest() {
        fs::remove_all(root);
        fs::create_directories(packed);
        put(packed / "sprites/a.svg", "<svg/>");
        // The length is spelled out because a plain C string would end at the zero byte after 5
        // characters: 5 + 1 + 11 + 2 = 19.
        put(packed / "sounds/b.score", std::string("bytes\0with a zero\r\n", 19));
        put(packed / "fonts/not-listed.ttf", "left out");
        index("# digest 1\nsprites/a.svg\nsounds/b.score\n");
    }
    ~PackedAssetsTest() override { fs::remove_all(root); }

    static void put(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the next call reads them. Binary mode keeps "\r\n" as it is.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string get(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    void index(const std::string& text) { put(packed / platform::kAssetIndexName, text); }
    bool unpack(std::string* error = nullptr) {
        return platform::unpackAssets(packed.string() + "/", target.string(), error);
    }

    // Members are initialised in the order they are declared, and the two folders below are built
    // from root, so root has to stay first. The process id keeps test programs running side by
    // side apart.
    const fs::path root = fs::temp_directory_path() / ("skewer-packed-" + std::to_string(getpid()));
    const fs::path packed = root / "apk";
    const fs::path target = root / "files" / "assets";
};

TEST_F(PackedAssetsTest, CopiesEveryListedFileByteForByteAndNothingElse) {
    ASSERT_TRUE(unpack());
    EXPECT_EQ(get(target / "sprites/a.svg"), "<svg/>");
    EXPECT_EQ(get(target / "sounds/b.score"), get(packed / "sounds/b.score"));
    EXPECT_EQ(get(target / "sounds/b.score").size(), 19u);
    EXPECT_FALSE(fs::exists(target / "fonts/not-listed.ttf"));
    EXPECT_FALSE(fs::exists(target.string() + ".new"));
}

TEST_F(PackedAssetsTest, KeepsACopyOfTheSameIndexAndReplacesAnOlderOneWhole) {
    ASSERT_TRUE(unpack());
    // The mark shows whether the second run copied anything, since a fresh copy would bring
    // "<svg/>" back.
    put(target / "sprites/a.svg", "touched");
    ASSERT_TRUE(unpack());
    EXPECT_EQ(get(target / "sprites/a.svg"), "touched");  // the same package: nothing copied

    put(target / "stale.txt", "from the last version");
    // The file list is the same as before; the digest line alone makes this a different package.
    index("# digest 2\nsprites/a.svg\nsounds/b.score\n");
    ASSERT_TRUE(unpack());
    EXPECT_EQ(get(target / "sprites/a.svg"), "<svg/>");
    EXPECT_FALSE(fs::exists(target / "stale.txt"));
}

TEST_F(PackedAssetsTest, ABadIndexOrAMissingFileKeepsTheOldCopy) {
    ASSERT_TRUE(unpack());
    // Both escaping names can be read, so only the name check stands between them and a write
    // outside the private folder.
    const std::string absolute = (root / "absolute.txt").string();
    put(root / "outside.txt", "readable");
    put(packed.string() + "/" + absolute, "readable");
    fs::remove(root / "absolute.txt");
    for (const std::string& bad :
         {std::string("../outside.txt"), absolute, std::string("sprites/missing.svg")}) {
        // A good file comes before the bad name, so the run has something to copy before it fails,
        // and that must not reach the old copy.
        index("# digest 3\nsprites/a.svg\n" + bad + "\n");
        std::string error;
        EXPECT_FALSE(unpack(&error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
        EXPECT_EQ(get(target / "sprites/a.svg"), "<svg/>") << bad;
        EXPECT_FALSE(fs::exists(target.string() + ".new")) << bad;
    }
    // Joined to the target folder, "../outside.txt" would have landed here.
    EXPECT_FALSE(fs::exists(root / "files" / "outside.txt"));
    EXPECT_FALSE(fs::exists(root / "absolute.txt"));
}

TEST_F(PackedAssetsTest, NoIndexNoCopy) {
    fs::remove(packed / platform::kAssetIndexName);
    std::string error;
    EXPECT_FALSE(unpack(&error));
    EXPECT_NE(error.find(platform::kAssetIndexName), std::string::npos);
    EXPECT_FALSE(fs::exists(target));
}

}  // namespace
