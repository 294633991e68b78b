#pragma once

#include <cstdint>
#include <functional>

#include "platform/graphics.h"

namespace platform {

// A picture that changes rarely (a street's scenery, the night over it), painted once into an
// off-screen surface and laid over the screen every frame with its current opacity. It is painted
// again only when its key changes, the room's size changes, or the surface was discarded (a lost
// context, or new pictures for a new density).
class CachedLayer {
  public:
    CachedLayer() = default;
    ~CachedLayer();
    CachedLayer(const CachedLayer&) = delete;
    CachedLayer& operator=(const CachedLayer&) = delete;

    using Paint = std::function<void(Graphics&)>;
    // Lays the layer at the top left of the view; `paint` draws its content, in view units, onto
    // a transparent surface the size of the view whenever it must be made again.
    void draw(Graphics& g, std::uint64_t key, double alpha, const Paint& paint);
    // How often the layer has been painted; tests read it to see that a frame reused it.
    int paintCount() const { return paints_; }

  private:
    Graphics* graphics_ = nullptr;
    SurfaceId surface_ = kNoSurface;
    std::uint64_t key_ = 0;
    double width_ = 0, height_ = 0;
    int paints_ = 0;
};

}  // namespace platform
