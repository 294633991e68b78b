#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "headless_fixture.h"
#include "platform/sdl/sdl_graphics.h"

namespace {

using platform::Color;

// A layer laid at part opacity, and a large translucent fill, look as blending them would make
// them, over white, on every frame: the headless renderer lays them from copies with the
// opacity in their pixels, which must follow each new painting, colour and opacity.
class FadedLayers : public ::testing::Test {
  protected:
    platform::SdlGraphics& g() {
        return dynamic_cast<platform::SdlGraphics&>(game.host->graphics());
    }

    // The screen's pixel at (x, y) of the view after one frame of `draw` over white.
    template <typename Draw>
    Color frame(Draw draw, double x = 80, double y = 120) {
        g().beginFrame();
        g().clearTarget({255, 255, 255}, 1);
        draw();
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(g().renderer(), &w, &h);
        const SDL_Rect at{static_cast<int>(x / 160 * w), static_cast<int>(y / 240 * h), 1, 1};
        Uint8 px[4] = {};
        SDL_RenderReadPixels(g().renderer(), &at, SDL_PIXELFORMAT_RGBA32, px, 4);
        g().endFrame();
        return {px[0], px[1], px[2]};
    }
    static Color overWhite(Color c, double alpha) {
        auto mix = [&](int v) {
            return static_cast<std::uint8_t>(std::lround(v * alpha + 255 * (1 - alpha)));
        };
        return {mix(c.r), mix(c.g), mix(c.b)};
    }
    static void expectNear(Color got, Color want, const char* what) {
        for (auto [a, b] : {std::pair{got.r, want.r}, {got.g, want.g}, {got.b, want.b}})
            EXPECT_NEAR(a, b, 4) << what << ": got " << int(got.r) << "," << int(got.g) << ","
                                 << int(got.b) << " want " << int(want.r) << "," << int(want.g)
                                 << "," << int(want.b);
    }

    HeadlessGame game;
};

TEST_F(FadedLayers, ALayerFollowsItsPaintingAndItsOpacity) {
    const platform::SurfaceId layer = g().createSurface(160, 240);
    auto paint = [&](Color c) {
        g().setTarget(layer);
        g().clearTarget(c, 1);
        g().setTarget(platform::kNoSurface);
    };
    struct Step {
        const char* what;
        Color painted;
        bool repaint;
        double opacity;
    };
    const Step steps[] = {
        {"first painting, half", {200, 20, 40}, true, 0.5},
        {"same layer, same opacity", {200, 20, 40}, false, 0.5},
        {"same layer, darker night", {200, 20, 40}, false, 0.8},
        {"painted again", {10, 60, 220}, true, 0.8},
        {"whole", {10, 60, 220}, false, 1},
        {"faint", {10, 60, 220}, false, 0.1},
    };
    for (const Step& s : steps) {
        if (s.repaint) paint(s.painted);
        expectNear(frame([&] { g().drawSurface(layer, 0, 0, s.opacity); }),
                   overWhite(s.painted, s.opacity), s.what);
    }
}

TEST_F(FadedLayers, ALargeTranslucentFillTakesEachColourAndOpacity) {
    const platform::Rect screen{0, 0, 160, 240};
    const std::pair<Color, double> fills[] = {
        {{0, 0, 40}, 0.2}, {{0, 0, 40}, 0.6}, {{250, 120, 0}, 0.6}, {{250, 120, 0}, 1}};
    for (const auto& fill : fills) {
        const Color c = fill.first;
        const double a = fill.second;
        expectNear(frame([&] { g().fillRect(screen, c, a); }), overWhite(c, a), "fill");
    }
}

// An opaque picture (kept without its alpha channel on this renderer) fading in, as the splash
// does, and at full opacity.
TEST_F(FadedLayers, AnOpaquePictureFadesAsBlendingWould) {
    const platform::SpriteId splash = g().sprite("sprSplashScreen");
    auto drawn = [&](double alpha) {
        // Low on the street, below the title's lettering.
        return frame([&] { g().drawSprite(splash, 0, 80, 120, {.alpha = alpha}); }, 40, 200);
    };
    const Color whole = drawn(1);
    EXPECT_NE(whole, (Color{255, 255, 255}));
    for (double alpha : {1.0 / 30, 0.5, 0.9})
        expectNear(drawn(alpha), overWhite(whole, alpha), "fading");
    EXPECT_EQ(drawn(1), whole);
}

}  // namespace
