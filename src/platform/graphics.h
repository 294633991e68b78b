#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/geometry.h"
#include "platform/sprite_catalog.h"

namespace platform {

// The game's two typefaces: the general one and the small 7-unit one.
enum class Font { General, Tiny };

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct DrawParams {
    double xscale = 1;  // negative mirrors around the origin; other values stretch
    double yscale = 1;
    Color blend = kWhite;  // multiplied into the picture's colours
    double alpha = 1;
};

struct TextStyle {
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    Color color = kWhite;
    double alpha = 1;
    double wrapWidth = -1;       // in view units; -1 draws each line unwrapped
    double lineSeparation = -1;  // distance from one line to the next; -1 uses the font's
    double scale = 1;            // for the rare enlarged text
};

using SurfaceId = int;
inline constexpr SurfaceId kNoSurface = -1;

// One thing drawn, in view units, for layout checks: a line of text as laid out, a sprite frame
// or a filled rectangle. Things drawn into an off-screen surface say which.
struct DrawnItem {
    enum class Kind { Text, Sprite, Fill } kind;
    std::string what;  // the text of the line, or the sprite's name
    int frame = 0;
    Rect bounds;
    SurfaceId target = kNoSurface;
    // Text: the box of the glyphs' ink, which is what a reader loses when it is cut.
    Rect ink;
};

// Drawing in view units. Pictures and text are rasterised at the display's pixels per unit, so
// they stay sharp at any window size; the view is fitted into the window with its aspect kept.
class Graphics {
  public:
    virtual ~Graphics();

    const SpriteCatalog& catalog() const { return catalog_; }
    SpriteId sprite(std::string_view name) const { return catalog_.find(name); }
    // Frame size and origin; a missing sprite answers with an empty frame.
    const SpriteInfo& info(SpriteId id) const;
    double spriteWidth(SpriteId id) const { return info(id).width; }
    double spriteHeight(SpriteId id) const { return info(id).height; }

    // The frame index wraps around the sprite's frame count, as animation counters expect.
    virtual void drawSprite(SpriteId id, int frame, double x, double y,
                            const DrawParams& params = {}) = 0;
    virtual void fillRect(const Rect& rect, Color color, double alpha = 1) = 0;
    virtual void drawText(Font font, double x, double y, std::string_view utf8,
                          const TextStyle& style = {}) = 0;

    // Text measurement in view units, the same in every back end so layout never differs.
    double textWidth(Font font, std::string_view utf8) const;
    double lineHeight(Font font) const;
    // Breaks text into the lines it is drawn as: at "\n", and at spaces (or anywhere inside a
    // word that alone is too long) to stay within wrapWidth.
    // The result is kept until the same text is laid out at another width.
    std::vector<std::string> layoutLines(Font font, std::string_view utf8, double wrapWidth) const;
    // Bytes of the longest prefix, whole code points, no wider than wrapWidth (at least one
    // code point of a text that is not empty).
    std::size_t fittingPrefix(Font font, std::string_view utf8, double wrapWidth) const;
    // How far below a line's top its ink starts and ends, in view units at scale 1.
    void inkExtent(Font font, std::string_view utf8, double* top, double* bottom) const;
    // Code points that a font cannot draw, for the glyph-coverage check.
    std::vector<char32_t> missingGlyphs(Font font, std::string_view utf8) const;

    // Off-screen pictures, sized in view units. The system may discard them (a lost GPU
    // context); surfaceExists tells, and the owner recreates them.
    virtual SurfaceId createSurface(double width, double height) = 0;
    virtual bool surfaceExists(SurfaceId id) const = 0;
    virtual void setTarget(SurfaceId id) = 0;  // kNoSurface draws to the screen again
    virtual void clearTarget(Color color, double alpha) = 0;
    virtual void drawSurface(SurfaceId id, double x, double y, double alpha) = 0;
    virtual void freeSurface(SurfaceId id) = 0;

    // Pictures likely to be drawn soon; a back end may make them ahead, off the main thread.
    virtual void prefetch(const std::vector<SpriteId>& sprites) { (void)sprites; }

    // The room's view, in units; set by the screen set-up of each room.
    virtual void setView(double width, double height) = 0;
    double viewWidth() const { return viewWidth_; }
    double viewHeight() const { return viewHeight_; }

    // While set, every draw is also written to the list, in drawing order.
    void recordDrawing(std::vector<DrawnItem>* into) { recorder_ = into; }

    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
    // Writes the last finished frame as PNG; false when nothing could be written.
    virtual bool screenshot(const std::string& path) = 0;

  protected:
    Graphics();
    SpriteCatalog catalog_;
    double viewWidth_ = 160, viewHeight_ = 240;
    std::unique_ptr<class TextMetrics> metrics_;
    std::vector<DrawnItem>* recorder_ = nullptr;

  private:
    mutable std::unordered_map<std::string, std::vector<std::string>> layoutCache_;
};

}  // namespace platform
