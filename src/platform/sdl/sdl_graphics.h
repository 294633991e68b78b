#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/graphics.h"
#include "platform/sdl/background_rasteriser.h"
#include "platform/sdl/draw_record.h"
#include "platform/sdl/picture_cache.h"

namespace platform {

// Graphics on an SDL renderer: a window's accelerated renderer, or the software renderer of the
// headless back end. Sprites are rasterised from their SVG sources at the current pixels per unit
// on first use and again whenever that density changes.
class SdlGraphics : public Graphics {
  public:
    explicit SdlGraphics(const std::string& spriteFolder);
    ~SdlGraphics() override;

    bool loaded() const { return loadError_.empty(); }
    const std::string& loadError() const { return loadError_; }

    // The renderer to draw with; drops every texture made with the previous one.
    void setRenderer(SDL_Renderer* renderer);
    SDL_Renderer* renderer() const { return renderer_; }
    // Rasterises every sprite now rather than on first use.
    void preloadAll();
    // Rasterises every sprite on worker threads while the game runs; a picture needed before
    // its turn is made at once.
    void loadInBackground(int threads);
    // Where the pictures drawn first are kept rasterised between launches; empty keeps none.
    void setPictureCacheFolder(std::string folder) {
        pictureCache_ = PictureCache(std::move(folder));
    }
    // Workers for rasterising in the background (a new density's pictures).
    void setWorkerThreads(int threads) { threads_ = std::max(1, threads); }
    // A window's way with a new density (a resize, a display's scale): the old pictures are drawn
    // scaled until the size has stood still for a moment, then new ones are rasterised on the
    // workers and swapped in all together. Off (the headless way), a new density rasterises again
    // at once, so a run's pixels never depend on the workers' timing.
    void setDeferredRasterising(bool on) { deferred_ = on; }
    // The density the current pictures were rasterised at; differs from pixelsPerUnit() while
    // scaled pictures stand in.
    double texturePixelsPerUnit() const { return texturePpu_; }
    // True while pictures for a new density are being made.
    bool rasterisingForNewDensity() const { return pendingPpu_ > 0; }
    // Names of sprites whose picture cannot be rasterised (a broken or missing SVG).
    std::vector<std::string> unloadableSprites();
    double pixelsPerUnit() const { return ppu_; }
    // Maps a point in output pixels to view units (the letterbox taken off).
    void pixelToView(double px, double py, double* ux, double* uy) const;
    // Called when the system dropped render targets; surfaces report themselves lost.
    void onTargetsReset();
    // The next endFrame keeps a copy of the frame for screenshot().
    void captureNextFrame() { captureNext_ = true; }
    // The renderer calls of the next frame go into the log as well (benchmarks replay them).
    void recordNextFrame(DrawLog* log) { recordNext_ = log; }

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
    // A window's way: the pictures not made yet are made by the workers, to be taken as they
    // finish; the headless back end makes everything when drawn, so its runs stay repeatable.
    void prefetch(const std::vector<SpriteId>& sprites) override;
    void beginFrame() override;
    void endFrame() override;
    bool screenshot(const std::string& path) override;

  private:
    struct SpriteTexture {
        SDL_Texture* texture = nullptr;
        int framePixelsW = 0, framePixelsH = 0;
        int gutter = 0;
        // Every pixel of every frame fully covers: drawn as a copy, without blending, which is
        // the same picture at a fraction of a software renderer's cost.
        bool opaque = false;
        // The one frame rasterised, for a large strip of which only one frame has been drawn
        // (a city's street of nine); -1 when the whole strip is.
        int onlyFrame = -1;
    };
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t lastUsed = 0;
    };
    struct Surface {
        SDL_Texture* texture = nullptr;
        double width = 0, height = 0;
        // The software renderer blends quickly only what it need not fade: a layer laid at
        // part opacity is laid from a copy with the opacity in its pixels, made again when the
        // opacity or the layer changes.
        SDL_Texture* faded = nullptr;
        int fadedAlpha = -1;
        std::vector<Uint8> pixels;  // the layer as last painted, RGBA
    };
    void release(Surface& s);
    SDL_Texture* makeTexture(SDL_Surface* surface, bool opaque);
    // One colour at one opacity, for large translucent fills on the software renderer.
    struct FillPicture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        Uint32 pixel = 0;  // RGBA bytes it holds; 0 (transparent black) is never drawn here
    };
    FillPicture fill_;
    SDL_Texture* fillPicture(Color color, Uint8 opacity, const SDL_FRect& area);
    SDL_Texture* fadedCopy(Surface& s, Uint8 opacity);

    void updateScale();
    void dropTextures();
    void dropFontsAndText();
    void dropSurfaces();
    // The deferred path: starts a rebuild once the size has settled, moves finished pictures
    // into textures a few a frame, and swaps the whole set in when it is complete.
    void advanceRebuild();
    const SpriteTexture* spriteTexture(SpriteId id, int frame);
    // A strip large enough that its frames are made one at a time while only one is drawn.
    bool framesApart(SpriteId id) const;
    // The whole strip, or only the given frame.
    SDL_Surface* rasteriseSprite(SpriteId id, double ppu, int onlyFrame = -1) const;
    bool upload(SpriteId id, SDL_Surface* surface, int onlyFrame = -1);
    // Makes the texture the sprite's picture (null clears it), freeing the one it had.
    bool install(SpriteId id, SDL_Texture* texture, bool opaque, int onlyFrame = -1);
    static bool framesOpaque(SDL_Surface* packed, int frames);
    static constexpr int kGutter = 2;
    TTF_Font* font(Font font, double scale);
    TextTexture* textTexture(Font f, double scale, const std::string& line);
    void toPixels(double ux, double uy, float* px, float* py) const;
    void note(const DrawRecord& r) {
        if (recording_) recording_->push_back(r);
    }

    SDL_Renderer* renderer_ = nullptr;
    bool softwareRenderer_ = false;
    std::string loadError_;
    double ppu_ = 2;         // the output's pixels per unit: where things are drawn
    double texturePpu_ = 2;  // what the pictures and glyphs were rasterised at
    bool deferred_ = false;
    int settledFrames_ = 0;
    double pendingPpu_ = 0;  // the density being rasterised for; 0 when none
    std::vector<SDL_Texture*> pendingTextures_;
    std::vector<bool> pendingDone_;
    std::vector<bool> pendingOpaque_;
    std::vector<int> pendingOnlyFrame_;
    double offsetX_ = 0, offsetY_ = 0;  // letterbox, in output pixels; 0 while drawing a surface
    double screenOffsetX_ = 0, screenOffsetY_ = 0;
    std::string svgSource(SpriteId id) const;
    mutable std::mutex svgMutex_;
    mutable std::vector<std::string> svgSources_;
    std::vector<SpriteTexture> sprites_;
    std::vector<bool> undrawable_;                    // failed once; never tried again
    std::map<std::pair<int, int>, TTF_Font*> fonts_;  // (font, scale in percent)
    std::unordered_map<std::string, TextTexture> texts_;
    std::vector<Surface> surfaces_;
    SurfaceId target_ = kNoSurface;
    std::uint64_t frameCounter_ = 0;
    bool captureNext_ = false;
    DrawLog* recordNext_ = nullptr;
    DrawLog* recording_ = nullptr;
    SDL_Surface* lastCapture_ = nullptr;
    BackgroundRasteriser background_;
    PictureCache pictureCache_;
    int threads_ = 1;
};

}  // namespace platform
