#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "headless_fixture.h"
#include "platform/geometry.h"

// A frame the headless back end wrote as PNG, read back pixel by pixel.
class Picture {
  public:
    explicit Picture(const std::filesystem::path& file) {
        if (SDL_Surface* raw = IMG_Load(file.string().c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Picture() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    platform::Color at(int x, int y) const {
        if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0};
        const auto* p =
            static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

  private:
    SDL_Surface* surface_ = nullptr;
};

inline double luminance(platform::Color c) {
    return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

// The largest difference of one channel between two colours.
inline int colourDistance(platform::Color a, platform::Color b) {
    const int dr = std::abs(a.r - b.r), dg = std::abs(a.g - b.g), db = std::abs(a.b - b.b);
    return std::max(dr, std::max(dg, db));
}

// Where contact sheets go: SKEWER_SHOTS_DIR when set (to keep them and look at them), else the
// test's own private folder.
inline std::filesystem::path shotFile(const HeadlessGame& game, const std::string& name) {
    const char* keep = std::getenv("SKEWER_SHOTS_DIR");
    std::filesystem::path folder = keep && *keep ? std::filesystem::path(keep) : game.folder;
    std::filesystem::create_directories(folder);
    return folder / (name + ".png");
}

// Draws one frame of a view of the given size at 2 pixels per unit, through `draw`, onto a
// plain background, and writes it as PNG.
inline std::filesystem::path drawSheet(HeadlessGame& game, const std::string& name, double width,
                                       double height, platform::Color background,
                                       const std::function<void()>& draw) {
    constexpr int kPixelsPerUnit = 2;
    game.device().windowW = static_cast<int>(width) * kPixelsPerUnit;
    game.device().windowH = static_cast<int>(height) * kPixelsPerUnit;
    game.host->collectInput();
    platform::Graphics& gfx = game.host->graphics();
    gfx.setView(width, height);
    gfx.beginFrame();
    gfx.fillRect({0, 0, width, height}, background);
    draw();
    game.host->captureNextFrame();
    gfx.endFrame();
    const std::filesystem::path file = shotFile(game, name);
    gfx.screenshot(file.string());
    return file;
}
