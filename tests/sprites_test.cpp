#include <gtest/gtest.h>

#include "headless_fixture.h"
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

}  // namespace
