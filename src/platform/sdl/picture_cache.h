#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

namespace platform {

// Rasterised pictures kept in the player's cache folder, for the few that a launch draws before
// anything else: reading one back is a copy, rasterising it again most of the launch. Each is
// kept for one size at a time, named by a hash of its source and size.
class PictureCache {
  public:
    // An empty folder keeps nothing.
    explicit PictureCache(std::string folder = {});

    // The picture made from svg at width x height pixels (RGBA), when kept; null otherwise, and
    // for a file that is not whole.
    SDL_Surface* find(std::string_view name, std::string_view svg, int width, int height) const;
    // Keeps an RGBA picture, in place of the one kept for another size or source.
    void keep(std::string_view name, std::string_view svg, SDL_Surface* picture) const;

  private:
    std::string pathFor(std::string_view name, std::string_view svg, int width, int height) const;
    std::string folder_;
};

}  // namespace platform
