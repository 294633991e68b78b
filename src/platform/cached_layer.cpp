/*
 * Repaints an off-screen surface only when it is stale, then draws it. The layer does not own
 * graphics_ but uses it in its destructor, so the graphics object must outlive the layer.
 */
#include "platform/cached_layer.h"

namespace platform {

CachedLayer::~CachedLayer() {
    if (graphics_ && graphics_->surfaceExists(surface_)) graphics_->freeSurface(surface_);
}

void CachedLayer::draw(Graphics& g, std::uint64_t key, double alpha, const Paint& paint) {
    const double w = g.viewWidth(), h = g.viewHeight();
    const bool stale =
        graphics_ != &g || !g.surfaceExists(surface_) || key != key_ || w != width_ || h != height_;
    if (stale) {
        // Must come before graphics_ changes, as the surface belongs to the old one.
        if (graphics_ && graphics_->surfaceExists(surface_)) graphics_->freeSurface(surface_);
        graphics_ = &g;
        surface_ = g.createSurface(w, h);
        key_ = key;
        width_ = w;
        height_ = h;
        g.setTarget(surface_);
        g.clearTarget(kBlack, 0);
        paint(g);
        g.setTarget(kNoSurface);
        ++paints_;
    }
    g.drawSurface(surface_, 0, 0, alpha);
}

}  // namespace platform
