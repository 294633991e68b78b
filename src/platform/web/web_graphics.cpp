/*
 * Draws on the page's canvas, turning view units into device pixels. updateScale fits the view
 * into the canvas and sets ppu_ and the letterbox offsets; toPixels applies them to what is drawn.
 * setTarget swaps the offsets, since a surface has no letterbox. beginFrame refreshes the scale
 * and returns to the screen before the game draws.
 */
#include "platform/web/web_graphics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/font_files.h"
#include "platform/text_metrics.h"
#include "platform/web/glue.h"

namespace platform {

WebGraphics::WebGraphics(const std::string& spriteFolder) {
    if (!metrics_->ok()) loadError_ = "fonts not found in " + std::string(fontDirectory());
    std::string error;
    // A catalogue error replaces a font error, so loadError_ holds one message at most.
    if (!catalog_.load(spriteFolder, &error)) loadError_ = error;
    for (SpriteId id = 0; id < catalog_.size(); ++id) {
        const SpriteInfo& s = catalog_.info(id);
        // The catalogue index doubles as the page's sprite id, which drawSprite relies on.
        skw_sprite_add(id, s.file.c_str(), s.frames, s.width, s.height);
    }
    // Comes after the sprites are added, because it asks the page to rasterise them.
    updateScale();
}

void WebGraphics::setView(double width, double height) {
    viewWidth_ = width;
    viewHeight_ = height;
    updateScale();
}

void WebGraphics::updateScale() {
    const int outW = skw_canvas_width(), outH = skw_canvas_height();
    // While the canvas has no size the last scale stays in use.
    if (outW <= 0 || outH <= 0) return;
    // The tighter side decides, so the whole view fits. A 320 by 180 view on a 1000 by 600 canvas
    // gets min(3.125, 3.33) = 3.125 pixels per unit, with offsets 0 and floor(18.75) = 18.
    const double ppu = std::min(outW / viewWidth_, outH / viewHeight_);
    // A new density (rotation, zoom, another screen): the browser rasterises again; until it
    // is done the old pictures are drawn scaled.
    if (std::abs(ppu - ppu_) > 1e-9) {
        ppu_ = ppu;
        skw_sprites_rasterise(ppu_);
    }
    screenOffsetX_ = std::floor((outW - viewWidth_ * ppu_) / 2);
    screenOffsetY_ = std::floor((outH - viewHeight_ * ppu_) / 2);
    // With a surface as the target the drawing offsets must stay 0; setTarget brings the new
    // screen offsets in later.
    if (target_ == kNoSurface) {
        offsetX_ = screenOffsetX_;
        offsetY_ = screenOffsetY_;
    }
}

// Uses the screen's offsets, not the target's, so the answer is the same while a surface is being
// drawn into.
void WebGraphics::pixelToView(double px, double py, double* ux, double* uy) const {
    *ux = (px - screenOffsetX_) / ppu_;
    *uy = (py - screenOffsetY_) / ppu_;
}

// Edges are rounded, not sizes, so two shapes that share an edge in view units share it in pixels,
// without a gap or overlap.
void WebGraphics::toPixels(double ux, double uy, double* px, double* py) const {
    *px = std::round(ux * ppu_ + offsetX_);
    *py = std::round(uy * ppu_ + offsetY_);
}

void WebGraphics::drawSprite(SpriteId id, int frame, double x, double y, const DrawParams& p) {
    if (id < 0 || id >= catalog_.size() || p.alpha <= 0 || !drawing()) return;
    const SpriteInfo& info = catalog_.info(id);
    // Frames wrap both ways: with 4 frames, 5 is 1 and -1 is 3.
    frame %= info.frames;
    if (frame < 0) frame += info.frames;
    // The sprite's origin lands on x, and a negative scale swaps the edges. Width 20, origin 5 and
    // scale -1 at x 100 give x0 105 and x1 85; min and max put them in order, and the mirror flag
    // carries the flip.
    const double x0 = x - info.originX * p.xscale, x1 = x + (info.width - info.originX) * p.xscale;
    const double y0 = y - info.originY * p.yscale, y1 = y + (info.height - info.originY) * p.yscale;
    double left, top, right, bottom;
    toPixels(std::min(x0, x1), std::min(y0, y1), &left, &top);
    toPixels(std::max(x0, x1), std::max(y0, y1), &right, &bottom);
    // The edges are whole pixels by now, so this drops sprites that rounded to no width or height.
    if (right - left < 0.5 || bottom - top < 0.5) return;
    skw_draw_sprite(id, frame, left, top, right, bottom, p.xscale < 0, p.yscale < 0, p.blend.r,
                    p.blend.g, p.blend.b, std::min(1.0, p.alpha));
}

void WebGraphics::fillRect(const Rect& rect, Color color, double alpha) {
    if (alpha <= 0 || !drawing()) return;
    double left, top, right, bottom;
    toPixels(rect.left, rect.top, &left, &top);
    toPixels(rect.right, rect.bottom, &right, &bottom);
    skw_fill_rect(left, top, right, bottom, color.r, color.g, color.b, std::min(1.0, alpha));
}

void WebGraphics::drawText(Font f, double x, double y, std::string_view utf8,
                           const TextStyle& style) {
    if (style.alpha <= 0 || utf8.empty() || !drawing()) return;
    // Layout measures unscaled text, so the wrap width is divided by the scale: 200 at scale 2
    // wraps at 100.
    const std::vector<std::string> lines =
        layoutLines(f, utf8, style.wrapWidth > 0 ? style.wrapWidth / style.scale : -1);
    const double sep =
        (style.lineSeparation > 0 ? style.lineSeparation : lineHeight(f) * style.scale);
    double top = y;
    const double total = sep * static_cast<double>(lines.size());
    if (style.valign == VAlign::Middle) top -= total / 2;
    if (style.valign == VAlign::Bottom) top -= total;
    const double ascent = metrics_->ascent(f) * style.scale;
    const double pixelSize = fontFace(f).emUnits * style.scale * ppu_;
    const int align = style.halign == HAlign::Left ? 0 : style.halign == HAlign::Center ? 1 : 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Nothing is drawn for an empty line, but i still counts it, so its space remains.
        if (lines[i].empty()) continue;
        double px, py;
        // The page places text by its baseline, hence the ascent added to the line's top.
        toPixels(x, top + sep * static_cast<double>(i) + ascent, &px, &py);
        skw_draw_text(static_cast<int>(f), lines[i].c_str(), px, py, pixelSize, align,
                      style.color.r, style.color.g, style.color.b, std::min(1.0, style.alpha));
    }
}

// The page's canvas is made in pixels at the current scale, at least 1 by 1, while the size in
// view units is kept for drawSurface. The id is the index in surfaces_.
SurfaceId WebGraphics::createSurface(double width, double height) {
    Surface s;
    s.width = width;
    s.height = height;
    s.handle = skw_surface_create(std::max(1, static_cast<int>(std::lround(width * ppu_))),
                                  std::max(1, static_cast<int>(std::lround(height * ppu_))));
    surfaces_.push_back(s);
    return static_cast<SurfaceId>(surfaces_.size() - 1);
}

bool WebGraphics::surfaceExists(SurfaceId id) const {
    // Both sides must agree: not freed here, and still present on the page.
    return id >= 0 && id < static_cast<SurfaceId>(surfaces_.size()) && surfaces_[id].handle >= 0 &&
           skw_surface_exists(surfaces_[id].handle);
}

void WebGraphics::setTarget(SurfaceId id) {
    if (id != kNoSurface && surfaceExists(id)) {
        skw_target(surfaces_[id].handle);
        target_ = id;
        offsetX_ = offsetY_ = 0;
    } else {
        // An id that does not exist falls back to the screen.
        skw_target(-1);
        target_ = kNoSurface;
        offsetX_ = screenOffsetX_;
        offsetY_ = screenOffsetY_;
    }
}

void WebGraphics::clearTarget(Color color, double alpha) {
    if (target_ == kNoSurface) {
        // On the screen only the view's area is painted, not the letterbox, and nothing when alpha
        // is 0 or screen drawing is off. A surface's clear goes to the page in either case.
        fillRect(Rect{0, 0, viewWidth_, viewHeight_}, color, alpha);
    } else {
        skw_target_clear(color.r, color.g, color.b, std::clamp(alpha, 0.0, 1.0));
    }
}

void WebGraphics::drawSurface(SurfaceId id, double x, double y, double alpha) {
    if (!surfaceExists(id) || alpha <= 0 || !drawing()) return;
    const Surface& s = surfaces_[id];
    double left, top, right, bottom;
    toPixels(x, y, &left, &top);
    toPixels(x + s.width, y + s.height, &right, &bottom);
    skw_draw_surface(s.handle, left, top, right, bottom, std::min(1.0, alpha));
}

void WebGraphics::freeSurface(SurfaceId id) {
    if (id < 0 || id >= static_cast<SurfaceId>(surfaces_.size()) || surfaces_[id].handle < 0)
        return;
    skw_surface_free(surfaces_[id].handle);
    // The slot stays in the vector so that other ids keep their meaning, and a second free does
    // nothing.
    surfaces_[id].handle = -1;
}

void WebGraphics::beginFrame() {
    // Must come first: the offsets and scale it sets are used by setTarget and by the frame's clip
    // area.
    updateScale();
    setTarget(kNoSurface);
    // The target is reset even for a skipped frame, because drawing() depends on it.
    if (!screenDrawing_) return;
    skw_frame_begin(screenOffsetX_, screenOffsetY_, std::lround(viewWidth_ * ppu_),
                    std::lround(viewHeight_ * ppu_));
}

void WebGraphics::endFrame() {
    setTarget(kNoSurface);
}

bool WebGraphics::screenshot(const std::string&) {
    return false;
}

}  // namespace platform
