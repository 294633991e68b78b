/*
 * Writes a manifest with one sprite entry into a temporary folder, loads it through the sprite
 * catalog, and checks either the values read or the error given. Each row of the table at the end
 * becomes a test of its own. A refused entry must be named in the error.
 */
#include "platform/sprite_catalog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

struct ManifestCase {
    const char* name;
    const char* entry;  // the lines after "[sprA]"
    // When this is false the fields below are not looked at, so refused entries leave them at
    // their defaults.
    bool loads;
    int frames = 0;
    double width = 0;
    bool cached = false;
};

class SpriteManifest : public ::testing::TestWithParam<ManifestCase> {};

// One manifest entry read as the game reads it: numbers with anything after them, or beyond
// every strip's size, refuse the start rather than give a picture of the wrong size.
TEST_P(SpriteManifest, ReadsItsEntry) {
    const ManifestCase& c = GetParam();
    // The process id and case name keep tests running side by side out of each other's folders.
    const fs::path folder =
        fs::temp_directory_path() / ("skewer-manifest-" + std::to_string(::getpid()) + c.name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // catalog reads it.
    std::ofstream(folder / "a.ini") << "[sprA]\n" << c.entry;
    platform::SpriteCatalog catalog;
    std::string error;
    EXPECT_EQ(catalog.load(folder.string(), &error), c.loads) << error;
    if (c.loads) {
        const platform::SpriteInfo& s = catalog.info(catalog.find("sprA"));
        EXPECT_EQ(s.frames, c.frames);
        EXPECT_DOUBLE_EQ(s.width, c.width);
        EXPECT_EQ(s.cached, c.cached);
        // The entry's relative path is resolved against the manifest's folder.
        EXPECT_EQ(s.file, (folder / "a/sprA.svg").string());
    } else {
        EXPECT_NE(error.find("sprA"), std::string::npos) << error;
    }
    fs::remove_all(folder);
}

// The last argument turns the case name into part of the test's name, so it must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Entries, SpriteManifest,
    ::testing::Values(
        ManifestCase{"plain", "file = a/sprA.svg\nframes = 3\nwidth = 12.5\nheight = 4\n", true, 3,
                     12.5},
        ManifestCase{"framesLeftOut", "file = a/sprA.svg\nwidth = 2\nheight = 4\n", true, 1, 2},
        ManifestCase{"cached", "file = a/sprA.svg\nwidth = 2\nheight = 4\ncached = 1\n", true, 1, 2,
                     true},
        ManifestCase{"cachedYes", "file = a/sprA.svg\nwidth = 2\nheight = 4\ncached = yes\n", true,
                     1, 2, true},
        ManifestCase{"notCached", "file = a/sprA.svg\nwidth = 2\nheight = 4\ncached = 0\n", true, 1,
                     2, false},
        ManifestCase{"widthWithUnit", "file = a/sprA.svg\nwidth = 12px\nheight = 4\n", false},
        ManifestCase{"framesBeyondAnyNumber",
                     "file = a/sprA.svg\nframes = 1e30\nwidth = 2\n"
                     "height = 4\n",
                     false},
        ManifestCase{"noFile", "width = 2\nheight = 4\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
