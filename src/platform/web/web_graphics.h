#pragma once

#include <string>
#include <vector>

#include "platform/graphics.h"

namespace platform {

// Graphics on the page's canvas. The browser rasterises the SVG sprites at the canvas's pixels
// per unit and draws text with the same fonts loaded as web fonts; layout still measures with
// the shared metrics, so lines break where they do on the desktop.
class WebGraphics : public Graphics {
  public:
    explicit WebGraphics(const std::string& spriteFolder);

    bool loaded() const { return loadError_.empty(); }
    const std::string& loadError() const { return loadError_; }
    double pixelsPerUnit() const { return ppu_; }
    // Off while the page catches up on frames it will not show: drawing to the screen is
    // skipped, drawing into surfaces still happens (their contents outlive the frame).
    void setScreenDrawing(bool on) { screenDrawing_ = on; }
    // Maps a canvas pixel to view units, the letterbox taken off.
    void pixelToView(double px, double py, double* ux, double* uy) const;

    void drawSprite(SpriteId id, int frame, double x, double y, const DrawParams& params) override;
    void fillRect(const Rect& rect, Color color, double alpha) override;
    void drawText(Font font, double x, double y, std::string_view utf8,
                  const TextStyle& style) override;
    SurfaceId createSurface(double width, double height) override;
    bool surfaceExists(SurfaceId id) const override;
    void setTarget(SurfaceId id) override;
    void clearTarget(Color color, double alpha) override;
    void drawSurface(SurfaceId id, double x, double y, double alpha) override;
    void freeSurface(SurfaceId id) override;
    void setView(double width, double height) override;
    void beginFrame() override;
    void endFrame() override;
    // The page takes its screenshots through the browser; there is no file to write here.
    bool screenshot(const std::string& path) override;

  private:
    struct Surface {
        int handle = -1;  // the page's canvas, -1 once freed
        double width = 0, height = 0;
    };
    void updateScale();
    void toPixels(double ux, double uy, double* px, double* py) const;
    bool drawing() const { return screenDrawing_ || target_ != kNoSurface; }

    std::string loadError_;
    double ppu_ = 0;
    double offsetX_ = 0, offsetY_ = 0;
    double screenOffsetX_ = 0, screenOffsetY_ = 0;
    std::vector<Surface> surfaces_;
    SurfaceId target_ = kNoSurface;
    bool screenDrawing_ = true;
};

}  // namespace platform
