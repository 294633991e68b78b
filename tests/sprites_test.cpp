#include <gtest/gtest.h>

#include "headless_fixture.h"
#include "picture_probe.h"
#include "platform/sdl/sdl_graphics.h"
#include "state/data_manager.h"

namespace {

TEST(SpritesTest, EveryManifestEntryRasterises) {
    HeadlessGame game;
    auto& graphics = dynamic_cast<platform::SdlGraphics&>(game.host->graphics());
    ASSERT_TRUE(graphics.loaded()) << graphics.loadError();
    EXPECT_GT(graphics.catalog().size(), 0);
    const auto broken = graphics.unloadableSprites();
    EXPECT_TRUE(broken.empty()) << broken.size() << " broken, first: " << broken.front();
}

// Every picture a room asks for exists: a missing one would draw nothing where the player
// expects to see something.
TEST(SpritesTest, EveryRoomFindsEveryPictureItAsksFor) {
    for (const char* room : {"roomSplash", "roomIntro", "roomNewGame", "roomTutorialStory",
                             "roomTutorialMain", "roomMain", "roomInGame"}) {
        HeadlessGame game;
        if (!game.rt->hasRoom(room)) continue;
        ensureDataManager().upgradeState = {4, 4, 4, 4, 4};
        game.rt->startRoom(room);
        game.run(120, true);
        const auto& missing = game.host->graphics().catalog().missing();
        EXPECT_TRUE(missing.empty())
            << room << ": " << missing.size() << " missing, first: " << missing.front();
    }
}

// A city's large street strip is made one frame at a time while a room shows only one of its
// frames; that frame must be the very picture the whole strip holds, and a room that goes on to
// show another frame must get that one.
TEST(SpritesTest, AFrameMadeAloneIsTheWholeStripsFrame) {
    struct Case {
        const char* sprite;
        int frame;
    };
    for (const Case c : {Case{"sprInGameBackgroundLighting", 5}, Case{"sprIntroBuilding", 8},
                         Case{"sprInGameBackgroundFence", 3}}) {
        const auto sheet = [&](HeadlessGame& game, int frame, const std::string& name) {
            platform::Graphics& g = game.host->graphics();
            const platform::SpriteId id = g.sprite(c.sprite);
            const auto& info = g.catalog().info(id);
            return drawSheet(game, name, info.width, info.height, {40, 40, 40},
                             [&] { g.drawSprite(id, frame, info.originX, info.originY); });
        };
        // One game at a time: the runtime is one of a kind.
        const Picture onlyThat = [&] {
            HeadlessGame alone;
            return Picture(sheet(alone, c.frame, "alone"));
        }();
        HeadlessGame whole;
        const Picture first(sheet(whole, 0, "first"));
        const Picture then(sheet(whole, c.frame, "then"));
        ASSERT_TRUE(onlyThat.ok() && first.ok() && then.ok()) << c.sprite;
        ASSERT_EQ(onlyThat.width(), then.width()) << c.sprite;
        int worst = 0, fromFirst = 0;
        for (int y = 0; y < then.height(); ++y)
            for (int x = 0; x < then.width(); ++x) {
                worst = std::max(worst, colourDistance(onlyThat.at(x, y), then.at(x, y)));
                fromFirst = std::max(fromFirst, colourDistance(first.at(x, y), then.at(x, y)));
            }
        EXPECT_LE(worst, 2) << c.sprite << " frame " << c.frame << " made alone differs";
        EXPECT_GT(fromFirst, 40) << c.sprite << ": the second frame drawn shows the first";
    }
}

}  // namespace
