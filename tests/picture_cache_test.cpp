/*
 * Checks that rasterised pictures kept on disk come back unchanged, first on PictureCache alone
 * and then through the splash as the SDL back end draws it. The first test keeps small made-up
 * surfaces and looks them up under matching and differing keys. The second takes shots of the
 * splash in separate games that share only the cache folder, compares their PNG bytes, and damages
 * the kept file between shots.
 */
#include "platform/sdl/picture_cache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "front_end/room_names.h"
#include "headless_fixture.h"
#include "platform/sdl/sdl_graphics.h"

namespace fs = std::filesystem;

namespace {

class PictureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("skewer-pictures-" + std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::vector<fs::path> keptFiles() const {
        std::vector<fs::path> files;
        // With an error code, a folder that does not exist gives an empty list instead of an
        // exception.
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(folder, ec)) files.push_back(e.path());
        return files;
    }

    // The splash once it has faded in, as PNG bytes, drawn with pictures kept in `cache`.
    std::string splashShot(const std::string& cache) {
        // A new game for each shot acts as a new launch: nothing in memory carries over, only the
        // files in the folder.
        HeadlessGame game;
        auto& g = dynamic_cast<platform::SdlGraphics&>(game.host->graphics());
        // The folder is set before the room starts, so that no splash picture is made before the
        // cache knows its place.
        g.setPictureCacheFolder(cache);
        game.rt->startRoom(kRoomSplash);
        game.run(40);
        // The capture has to be asked for before the frame it is to hold is drawn.
        game.host->captureNextFrame();
        game.run(1, true);
        const std::string path = (game.folder / "splash.png").string();
        if (!g.screenshot(path)) return {};
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path folder;
};

// Fills every byte, alpha included, so that a lost or swapped channel shows. With seed 1, byte 2
// of row 1 is 1 + 14 + 1 = 16; larger sums wrap at 256. The caller frees the surface.
SDL_Surface* pattern(int w, int h, Uint8 seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 4; ++x)
            static_cast<Uint8*>(s->pixels)[y * s->pitch + x] = static_cast<Uint8>(seed + 7 * x + y);
    return s;
}

// Rows are compared one at a time because a row in memory can be longer than its pixels, and the
// two surfaces may differ in that. A null surface never matches.
bool samePixels(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<Uint8*>(b->pixels) + y * b->pitch,
                        static_cast<std::size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

TEST_F(PictureCacheTest, APictureComesBackForItsOwnSourceAndSizeOnlyAndOneSizeIsKept) {
    const platform::PictureCache cache(folder.string());
    SDL_Surface* wide = pattern(6, 3, 1);
    cache.keep("sprA", "<svg a/>", wide);
    SDL_Surface* found = cache.find("sprA", "<svg a/>", 6, 3);
    EXPECT_TRUE(samePixels(wide, found));
    EXPECT_EQ(cache.find("sprA", "<svg b/>", 6, 3), nullptr) << "another source";
    // 3 by 6 has as many pixels as 6 by 3, so the byte count alone cannot tell these two apart.
    EXPECT_EQ(cache.find("sprA", "<svg a/>", 3, 6), nullptr) << "another size";
    EXPECT_EQ(cache.find("sprB", "<svg a/>", 6, 3), nullptr) << "another picture";

    // A new size replaces the old one's file; another picture's file stays.
    cache.keep("sprB", "<svg a/>", wide);
    SDL_Surface* tall = pattern(3, 6, 9);
    cache.keep("sprA", "<svg a/>", tall);
    EXPECT_EQ(cache.find("sprA", "<svg a/>", 6, 3), nullptr);
    SDL_Surface* foundTall = cache.find("sprA", "<svg a/>", 3, 6);
    EXPECT_TRUE(samePixels(tall, foundTall));
    EXPECT_EQ(keptFiles().size(), 2u);
    // Surfaces returned by find belong to the caller, like those made by pattern.
    for (SDL_Surface* s : {wide, found, tall, foundTall}) SDL_FreeSurface(s);

    const platform::PictureCache none("");
    none.keep("sprA", "<svg a/>", tall = pattern(2, 2, 0));
    EXPECT_EQ(none.find("sprA", "<svg a/>", 2, 2), nullptr);
    SDL_FreeSurface(tall);
}

// The splash is drawn from its kept pixels exactly as when rasterised; a damaged file is never
// drawn, and is made whole again.
TEST_F(PictureCacheTest, TheSplashDrawsTheSameFromTheCacheAndADamagedFileIsMadeAgain) {
    const std::string rasterised = splashShot("");
    ASSERT_FALSE(rasterised.empty());
    EXPECT_EQ(splashShot(folder.string()), rasterised) << "first launch, which keeps it";
    ASSERT_EQ(keptFiles().size(), 1u);
    const fs::path kept = keptFiles()[0];
    const auto wholeSize = fs::file_size(kept);
    EXPECT_EQ(splashShot(folder.string()), rasterised) << "read back";

    struct Damage {
        const char* what;
        void (*apply)(const fs::path&, std::uintmax_t);
    };
    const Damage damages[] = {
        {"cut short", [](const fs::path& p, std::uintmax_t size) { fs::resize_file(p, size / 2); }},
        {"a byte more",
         [](const fs::path& p, std::uintmax_t) { std::ofstream(p, std::ios::app) << 'x'; }},
        {"another file's header",
         [](const fs::path& p, std::uintmax_t) {
             // Opening for both reading and writing keeps the contents, so only the first four
             // bytes change. The length stays right, and a check of the size alone would let this
             // file through.
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.write("RIFF", 4);
         }},
    };
    // Each round starts from a whole file, because the shot in the round before has made it again.
    for (const Damage& d : damages) {
        d.apply(kept, wholeSize);
        EXPECT_EQ(splashShot(folder.string()), rasterised) << d.what;
        ASSERT_EQ(keptFiles().size(), 1u) << d.what;
        EXPECT_EQ(fs::file_size(keptFiles()[0]), wholeSize) << d.what;
    }
}

}  // namespace
