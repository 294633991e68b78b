#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "front_end/room_names.h"
#include "headless_fixture.h"
#include "platform/sdl/sdl_graphics.h"
#include "state/data_manager.h"

namespace {

// The next frame shows the street: its centre is lit and it is not one flat colour.
bool sceneIsDrawn(HeadlessGame& game) {
    game.host->captureNextFrame();
    game.run(1, true);
    const std::string path = (game.folder / "frame.png").string();
    if (!game.host->graphics().screenshot(path)) return false;
    SDL_Surface* shot = IMG_Load(path.c_str());
    if (!shot) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(shot);
    if (!rgba) return false;
    auto pixel = [&](int x, int y) {
        return static_cast<const Uint32*>(rgba->pixels)[y * rgba->pitch / 4 + x];
    };
    const Uint32 centre = pixel(rgba->w / 2, rgba->h / 2);
    const bool lit = (centre & 0x00ffffff) != 0;
    bool varied = false;
    for (int y = 0; y < rgba->h && !varied; y += 7)
        for (int x = 0; x < rgba->w && !varied; x += 7) varied = pixel(x, y) != centre;
    SDL_FreeSurface(rgba);
    return lit && varied;
}

// The window's way with a new density, on the headless renderer: while the size keeps changing
// the old pictures stand in, scaled, and nothing is rasterised; once it stands still the new
// pictures are made on a worker and swapped in whole.
TEST(ResizeRasterising, OldPicturesStandInUntilTheSizeSettlesThenSharpOnesSwapIn) {
    HeadlessGame game;
    ensureDataManager();
    game.rt->startRoom(kRoomIntro);
    auto& g = dynamic_cast<platform::SdlGraphics&>(game.host->graphics());
    g.setDeferredRasterising(true);
    game.run(3, true);
    ASSERT_DOUBLE_EQ(g.texturePixelsPerUnit(), 2);

    // A drag: a new view size (so a new density) on every frame.
    for (int i = 0; i < 40; ++i) {
        g.setView(160 + i % 7, 240 + i % 7);
        game.run(1, true);
        EXPECT_FALSE(g.rasterisingForNewDensity()) << "frame " << i;
        EXPECT_DOUBLE_EQ(g.texturePixelsPerUnit(), 2);
    }
    // The scene is still drawn, with the old pictures scaled, not left black.
    EXPECT_TRUE(sceneIsDrawn(game));
    // It stops at a size with 1.6 pixels a unit.
    g.setView(200, 300);
    int frames = 0;
    while (g.texturePixelsPerUnit() != g.pixelsPerUnit() && frames < 2000) {
        game.run(1, true);
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_DOUBLE_EQ(g.pixelsPerUnit(), 1.6);
    EXPECT_DOUBLE_EQ(g.texturePixelsPerUnit(), 1.6);
    EXPECT_FALSE(g.rasterisingForNewDensity());
    // And the pictures are there to draw with.
    EXPECT_TRUE(sceneIsDrawn(game));
}

}  // namespace
