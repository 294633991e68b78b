#include "platform/sdl/sdl_graphics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/font_files.h"
#include "platform/sdl/font_library.h"
#include "platform/sdl/game_font.h"
#include "platform/sdl/image_library.h"
#include "platform/text_metrics.h"

namespace platform {

namespace {

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

Uint8 toByte(double unit) {
    return static_cast<Uint8>(std::clamp(unit, 0.0, 1.0) * 255.0 + 0.5);
}

// Text textures unused for this many frames are freed; the cache stays small.
constexpr std::uint64_t kTextCacheFrames = 180;
// Frames the output size must stand still before pictures are rasterised for it: a dragged
// resize sends a new size nearly every frame, and each rasterising would be thrown away.
constexpr int kSettleFrames = 12;
// Finished pictures turned into textures per frame; a handful keeps every frame short.
constexpr int kUploadsPerFrame = 8;
// Strips of at least this many square units (all frames) are made a frame at a time: at two
// pixels a unit that is a little over a megabyte.
constexpr double kFramesApartUnits = 64000;
// Translucent fills at least this large (a quarter of a 320 x 480 screen) are laid from a
// one-colour picture on the software renderer, which blends pictures several times faster.
constexpr float kLargeFillPixels = 38400;

enum class SourceFile { Drawable, Missing, NotSvg };

// Whether a file can be an SVG picture at all: it opens a drawing and ends by closing it. Only
// its two ends are read, so every start can afford it (drawing each picture once to try it
// would cost most of the start-up); a picture that passes and still cannot be drawn is caught
// on its first use. Plain system calls: a stream per file cost a start-up a few milliseconds.
SourceFile checkSourceFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return SourceFile::Missing;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size <= 0) {
        ::close(fd);
        return SourceFile::Missing;
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    char head[1024], tail[256];
    const std::size_t headSize = std::min(size, sizeof head);
    const std::size_t tailSize = std::min(size, sizeof tail);
    const bool read = ::pread(fd, head, headSize, 0) == static_cast<ssize_t>(headSize) &&
                      ::pread(fd, tail, tailSize, static_cast<off_t>(size - tailSize)) ==
                          static_cast<ssize_t>(tailSize);
    ::close(fd);
    const std::string_view h(head, headSize), t(tail, tailSize);
    return read && h.find("<svg") != h.npos && t.find("</svg>") != t.npos ? SourceFile::Drawable
                                                                          : SourceFile::NotSvg;
}

}  // namespace

SdlGraphics::SdlGraphics(const std::string& spriteFolder) {
    if (!metrics_->ok()) loadError_ = "fonts not found in " + std::string(fontDirectory());
    std::string error;
    if (!catalog_.load(spriteFolder, &error)) loadError_ = error;
    // Sources are read when a picture is first made; here only their presence is checked.
    svgSources_.resize(catalog_.size());
    // A few threads share the files: each waits on the file system far more than it works.
    std::vector<SourceFile> found(static_cast<std::size_t>(catalog_.size()));
    {
        const int threads = 4;
        std::vector<std::thread> checkers;
        for (int t = 0; t < threads; ++t)
            checkers.emplace_back([&, t] {
                for (SpriteId id = t; id < catalog_.size(); id += threads)
                    found[id] = checkSourceFile(catalog_.info(id).file);
            });
        for (std::thread& checker : checkers) checker.join();
    }
    for (SpriteId id = 0; id < catalog_.size() && loadError_.empty(); ++id) {
        const std::string& file = catalog_.info(id).file;
        if (found[id] == SourceFile::Missing) loadError_ = "missing picture " + file;
        if (found[id] == SourceFile::NotSvg) loadError_ = "picture cannot be drawn: " + file;
    }
    sprites_.resize(catalog_.size());
    undrawable_.assign(catalog_.size(), false);
}

SdlGraphics::~SdlGraphics() {
    background_.stop();
    for (SDL_Texture*& t : pendingTextures_)
        if (t) SDL_DestroyTexture(t);
    dropTextures();
    for (auto& [key, f] : fonts_) closeGameFont(f);
    if (lastCapture_) SDL_FreeSurface(lastCapture_);
}

void SdlGraphics::dropTextures() {
    for (auto& s : sprites_) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        s = {};
    }
    for (auto& [k, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    texts_.clear();
    dropSurfaces();
    if (fill_.texture) SDL_DestroyTexture(fill_.texture);
    fill_ = {};
}

void SdlGraphics::dropFontsAndText() {
    for (auto& [k, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    texts_.clear();
    for (auto& [key, f] : fonts_) closeGameFont(f);
    fonts_.clear();
}

void SdlGraphics::dropSurfaces() {
    // Their owners see them gone and paint them again, with the current pictures.
    for (auto& s : surfaces_) release(s);
}

void SdlGraphics::release(Surface& s) {
    for (SDL_Texture* t : {s.texture, s.faded})
        if (t) SDL_DestroyTexture(t);
    s.texture = s.faded = nullptr;
    s.fadedAlpha = -1;
    s.pixels.clear();
    s.pixels.shrink_to_fit();
}

void SdlGraphics::setRenderer(SDL_Renderer* renderer) {
    dropTextures();
    renderer_ = renderer;
    SDL_RendererInfo info{};
    softwareRenderer_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
                        (info.flags & SDL_RENDERER_SOFTWARE);
    updateScale();
    // Nothing is rasterised yet: the first pictures are made at the output's density.
    texturePpu_ = ppu_;
}

void SdlGraphics::setView(double width, double height) {
    viewWidth_ = width;
    viewHeight_ = height;
    updateScale();
}

void SdlGraphics::updateScale() {
    if (!renderer_) return;
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    if (outW <= 0 || outH <= 0) return;
    const double ppu = std::min(outW / viewWidth_, outH / viewHeight_);
    if (std::abs(ppu - ppu_) > 1e-9) {
        ppu_ = ppu;
        settledFrames_ = 0;
        if (!deferred_) {
            // A new density: pictures and glyphs are rasterised again so they stay sharp.
            dropTextures();
            dropFontsAndText();
            texturePpu_ = ppu_;
            if (background_.running()) loadInBackground(threads_);
        }
    }
    screenOffsetX_ = std::floor((outW - viewWidth_ * ppu_) / 2);
    screenOffsetY_ = std::floor((outH - viewHeight_ * ppu_) / 2);
    if (target_ == kNoSurface) {
        offsetX_ = screenOffsetX_;
        offsetY_ = screenOffsetY_;
    }
}

void SdlGraphics::pixelToView(double px, double py, double* ux, double* uy) const {
    *ux = (px - screenOffsetX_) / ppu_;
    *uy = (py - screenOffsetY_) / ppu_;
}

void SdlGraphics::preloadAll() {
    for (SpriteId id = 0; id < catalog_.size(); ++id) spriteTexture(id, 0);
}

std::vector<std::string> SdlGraphics::unloadableSprites() {
    std::vector<std::string> broken;
    for (SpriteId id = 0; id < catalog_.size(); ++id)
        if (!spriteTexture(id, 0)) broken.push_back(catalog_.info(id).name);
    return broken;
}

std::string SdlGraphics::svgSource(SpriteId id) const {
    // Read once, by whichever thread first needs it; a picture's source is small.
    std::lock_guard lock(svgMutex_);
    std::string& svg = svgSources_[id];
    if (svg.empty()) svg = readWhole(catalog_.info(id).file);
    return svg;
}

bool SdlGraphics::framesApart(SpriteId id) const {
    const SpriteInfo& info = catalog_.info(id);
    return info.frames > 1 && info.frames * info.width * info.height >= kFramesApartUnits;
}

namespace {

// The SVG with its picture narrowed to one frame of the strip: the root's width and view box
// cover that frame alone, so only its pixels are rasterised. Empty when the root has no view box.
std::string oneFrameOf(const std::string& svg, int frame, int frames) {
    const std::size_t root = svg.find("<svg");
    const std::size_t rootEnd = root == std::string::npos ? root : svg.find('>', root);
    if (rootEnd == std::string::npos) return {};
    std::string head = svg.substr(root, rootEnd - root);
    const std::size_t box = head.find("viewBox=\"");
    if (box == std::string::npos) return {};
    const std::size_t boxEnd = head.find('"', box + 9);
    double x = 0, y = 0, w = 0, h = 0;
    if (boxEnd == std::string::npos ||
        std::sscanf(head.c_str() + box + 9, "%lf %lf %lf %lf", &x, &y, &w, &h) != 4 || w <= 0)
        return {};
    const double frameW = w / frames;
    char narrowed[160];
    std::snprintf(narrowed, sizeof narrowed, "viewBox=\"%.6g %.6g %.6g %.6g\"", x + frame * frameW,
                  y, frameW, h);
    head.replace(box, boxEnd + 1 - box, narrowed);
    // The width in its own units is given again by the size asked for; dropping it keeps the
    // rasteriser from reading the strip's whole width.
    const std::size_t width = head.find(" width=\"");
    if (width != std::string::npos) {
        const std::size_t widthEnd = head.find('"', width + 8);
        if (widthEnd != std::string::npos)
            head.replace(width, widthEnd + 1 - width, " width=\"" + std::to_string(frameW) + "\"");
    }
    return svg.substr(0, root) + head + svg.substr(rootEnd);
}

}  // namespace

SDL_Surface* SdlGraphics::rasteriseSprite(SpriteId id, double ppu, int onlyFrame) const {
    const SpriteInfo& info = catalog_.info(id);
    const int frameW = std::max(1, static_cast<int>(std::lround(info.width * ppu)));
    const int frameH = std::max(1, static_cast<int>(std::lround(info.height * ppu)));
    std::string svg = svgSource(id);
    int frames = info.frames;
    if (onlyFrame >= 0 && frames > 1) {
        svg = oneFrameOf(svg, onlyFrame, frames);
        if (svg.empty()) return nullptr;
        frames = 1;
    }
    const bool kept = info.cached && frames == info.frames;
    const int packedW = (frameW + kGutter) * frames;
    if (kept)
        if (SDL_Surface* found = pictureCache_.find(info.name, svg, packedW, frameH)) return found;
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const ImageLibrary* image = imageLibrary();
    SDL_Surface* strip =
        rw && image ? image->LoadSizedSVG_RW(rw, frameW * frames, frameH) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!strip) return nullptr;
    // Frames are copied apart with a transparent gutter, so that scaling never pulls in a
    // neighbouring frame's edge.
    SDL_Surface* packed =
        SDL_CreateRGBSurfaceWithFormat(0, packedW, frameH, 32, SDL_PIXELFORMAT_RGBA32);
    if (packed) {
        SDL_SetSurfaceBlendMode(strip, SDL_BLENDMODE_NONE);
        SDL_FillRect(packed, nullptr, SDL_MapRGBA(packed->format, 0, 0, 0, 0));
        for (int f = 0; f < frames; ++f) {
            SDL_Rect src{f * frameW, 0, frameW, frameH};
            SDL_Rect dst{f * (frameW + kGutter), 0, frameW, frameH};
            SDL_BlitSurface(strip, &src, packed, &dst);
        }
    }
    SDL_FreeSurface(strip);
    if (kept && packed) pictureCache_.keep(info.name, svg, packed);
    return packed;
}

void SdlGraphics::loadInBackground(int threads) {
    threads_ = std::max(1, threads);
    const double ppu = texturePpu_;
    background_.start(
        catalog_.size(), [this, ppu](int id) { return rasteriseSprite(id, ppu); }, threads_);
}

void SdlGraphics::prefetch(const std::vector<SpriteId>& sprites) {
    // Not while a new density is being made: those workers' results are for the whole set.
    if (!deferred_ || pendingPpu_ > 0 || !renderer_) return;
    std::vector<bool> wanted(static_cast<std::size_t>(catalog_.size()));
    bool any = false;
    for (SpriteId id : sprites)
        // A large strip waits for its first draw, which tells which of its frames is wanted.
        if (id >= 0 && id < catalog_.size() && !sprites_[id].texture && !framesApart(id))
            any = wanted[id] = true;
    if (!any) return;
    const double ppu = texturePpu_;
    background_.start(
        catalog_.size(),
        [this, ppu, wanted](int id) { return wanted[id] ? rasteriseSprite(id, ppu) : nullptr; },
        threads_);
}

bool SdlGraphics::upload(SpriteId id, SDL_Surface* surface, int onlyFrame) {
    if (!surface) return false;
    const bool opaque = framesOpaque(surface, onlyFrame >= 0 ? 1 : catalog_.info(id).frames);
    SDL_Texture* texture = makeTexture(surface, opaque);
    SDL_FreeSurface(surface);
    return install(id, texture, opaque, onlyFrame);
}

SDL_Texture* SdlGraphics::makeTexture(SDL_Surface* surface, bool opaque) {
    // The software renderer blends a picture without an alpha channel at part opacity several
    // times faster than one with it (the splash fading in); an opaque picture loses nothing.
    if (softwareRenderer_ && opaque)
        if (SDL_Surface* solid = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_XBGR8888, 0)) {
            SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, solid);
            SDL_FreeSurface(solid);
            if (texture) return texture;
        }
    return SDL_CreateTextureFromSurface(renderer_, surface);
}

bool SdlGraphics::framesOpaque(SDL_Surface* packed, int frames) {
    if (!packed || packed->format->format != SDL_PIXELFORMAT_RGBA32 || frames <= 0) return false;
    const int frameW = packed->w / frames - kGutter;
    for (int y = 0; y < packed->h; ++y) {
        const auto* row = static_cast<const Uint8*>(packed->pixels) + y * packed->pitch;
        for (int f = 0; f < frames; ++f)
            for (int x = f * (frameW + kGutter); x < f * (frameW + kGutter) + frameW; ++x)
                if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}

bool SdlGraphics::install(SpriteId id, SDL_Texture* texture, bool opaque, int onlyFrame) {
    SpriteTexture& t = sprites_[id];
    if (t.texture) SDL_DestroyTexture(t.texture);
    t = {};
    if (!texture) return false;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    t.texture = texture;
    t.framePixelsW = w / (onlyFrame >= 0 ? 1 : catalog_.info(id).frames) - kGutter;
    t.onlyFrame = onlyFrame;
    t.framePixelsH = h;
    t.gutter = kGutter;
    t.opaque = opaque;
    SDL_SetTextureBlendMode(t.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return true;
}

void SdlGraphics::advanceRebuild() {
    const bool wrongDensity = std::abs(ppu_ - texturePpu_) > 1e-9;
    if (pendingPpu_ <= 0) {
        // Only once the size has stood still: a drag keeps drawing the old pictures, scaled.
        if (!wrongDensity || settledFrames_ < kSettleFrames) return;
        pendingPpu_ = ppu_;
        pendingTextures_.assign(static_cast<std::size_t>(catalog_.size()), nullptr);
        pendingDone_.assign(static_cast<std::size_t>(catalog_.size()), false);
        pendingOpaque_.assign(static_cast<std::size_t>(catalog_.size()), false);
        // Only the pictures in use are made again, as much of each as is made now; the others
        // wait until they are first drawn.
        std::vector<bool> inUse(static_cast<std::size_t>(catalog_.size()));
        pendingOnlyFrame_.assign(static_cast<std::size_t>(catalog_.size()), -1);
        for (SpriteId id = 0; id < catalog_.size(); ++id) {
            inUse[id] = sprites_[id].texture;
            pendingOnlyFrame_[id] = sprites_[id].onlyFrame;
        }
        const double ppu = pendingPpu_;
        background_.start(
            catalog_.size(),
            [this, ppu, inUse, only = pendingOnlyFrame_](int id) {
                return inUse[id] ? rasteriseSprite(id, ppu, only[id]) : nullptr;
            },
            threads_);
        return;
    }
    for (SpriteId id = 0, uploads = 0; id < catalog_.size() && uploads < kUploadsPerFrame; ++id) {
        if (pendingDone_[id] || !background_.ready(id)) continue;
        if (SDL_Surface* s = background_.take(id)) {
            pendingOpaque_[id] =
                framesOpaque(s, pendingOnlyFrame_[id] >= 0 ? 1 : catalog_.info(id).frames);
            pendingTextures_[id] = makeTexture(s, pendingOpaque_[id]);
            SDL_FreeSurface(s);
            ++uploads;
        }
        pendingDone_[id] = true;
    }
    // The set is complete when every picture in use has its new texture; the rest follow later.
    for (SpriteId id = 0; id < catalog_.size(); ++id)
        if (sprites_[id].texture && !pendingDone_[id]) return;
    for (SpriteId id = 0; id < catalog_.size(); ++id) {
        if (pendingDone_[id]) {
            install(id, pendingTextures_[id], pendingOpaque_[id], pendingOnlyFrame_[id]);
        } else if (sprites_[id].texture) {
            install(id, nullptr, false);
        }
        pendingTextures_[id] = nullptr;
    }
    texturePpu_ = pendingPpu_;
    pendingPpu_ = 0;
    dropFontsAndText();
    // The workers go on with the pictures not yet needed, now at the drawn density.
    dropSurfaces();
}

const SdlGraphics::SpriteTexture* SdlGraphics::spriteTexture(SpriteId id, int frame) {
    if (id < 0 || id >= catalog_.size() || !renderer_) return nullptr;
    SpriteTexture& t = sprites_[id];
    if (t.texture && (t.onlyFrame < 0 || t.onlyFrame == frame)) return &t;
    if (undrawable_[id]) return nullptr;
    // A second frame of a large strip: the room shows several, so the whole strip is made.
    if (t.texture) return upload(id, rasteriseSprite(id, texturePpu_)) ? &t : nullptr;
    if (framesApart(id)) {
        if (SDL_Surface* made = pendingPpu_ > 0 ? nullptr : background_.take(id))
            return upload(id, made) ? &t : nullptr;
        if (pendingPpu_ <= 0) background_.claim(id);
        if (upload(id, rasteriseSprite(id, texturePpu_, frame), frame)) return &t;
    }
    // While a new density is being made the workers' results are for it, not for the set now
    // drawn: a picture first needed meanwhile is made here, to match the others.
    SDL_Surface* surface = pendingPpu_ > 0 ? nullptr : background_.take(id);
    if (!surface) {
        if (pendingPpu_ <= 0) background_.claim(id);
        surface = rasteriseSprite(id, texturePpu_);
    }
    if (upload(id, surface)) return &t;
    // Tried once and said once: a picture that cannot be drawn is not tried again every frame.
    undrawable_[id] = true;
    std::fprintf(stderr, "skewer-road: picture cannot be drawn: %s\n",
                 catalog_.info(id).file.c_str());
    return nullptr;
}

void SdlGraphics::toPixels(double ux, double uy, float* px, float* py) const {
    *px = static_cast<float>(std::round(ux * ppu_ + offsetX_));
    *py = static_cast<float>(std::round(uy * ppu_ + offsetY_));
}

void SdlGraphics::drawSprite(SpriteId id, int frame, double x, double y, const DrawParams& p) {
    if (id < 0 || id >= catalog_.size()) return;
    const SpriteInfo& info = catalog_.info(id);
    frame %= info.frames;
    if (frame < 0) frame += info.frames;
    const SpriteTexture* t = spriteTexture(id, frame);
    if (!t || p.alpha <= 0) return;
    const int column = t->onlyFrame >= 0 ? 0 : frame;
    SDL_Rect src{column * (t->framePixelsW + t->gutter), 0, t->framePixelsW, t->framePixelsH};
    // Edges of the picture in view units, scaled about the origin; negative scales mirror.
    const double x0 = x - info.originX * p.xscale, x1 = x + (info.width - info.originX) * p.xscale;
    const double y0 = y - info.originY * p.yscale, y1 = y + (info.height - info.originY) * p.yscale;
    float left, top, right, bottom;
    toPixels(std::min(x0, x1), std::min(y0, y1), &left, &top);
    toPixels(std::max(x0, x1), std::max(y0, y1), &right, &bottom);
    if (right - left < 0.5f || bottom - top < 0.5f) return;
    if (recorder_)
        recorder_->push_back(
            {DrawnItem::Kind::Sprite,
             info.name,
             frame,
             Rect{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)},
             target_,
             {}});
    SDL_FRect dst{left, top, right - left, bottom - top};
    int flip = SDL_FLIP_NONE;
    if (p.xscale < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (p.yscale < 0) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureColorMod(t->texture, p.blend.r, p.blend.g, p.blend.b);
    SDL_SetTextureAlphaMod(t->texture, toByte(p.alpha));
    // An opaque picture fading in or out needs its blending back for that draw.
    if (t->opaque)
        SDL_SetTextureBlendMode(t->texture, p.alpha < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    if (recording_) {
        DrawRecord r;
        r.texture = t->texture;
        r.src = src;
        r.dst = dst;
        r.flip = static_cast<SDL_RendererFlip>(flip);
        r.color = {p.blend.r, p.blend.g, p.blend.b, toByte(p.alpha)};
        SDL_GetTextureBlendMode(t->texture, &r.blend);
        note(r);
    }
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, t->texture, &src, &dst);
    else
        SDL_RenderCopyExF(renderer_, t->texture, &src, &dst, 0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
}

void SdlGraphics::fillRect(const Rect& rect, Color color, double alpha) {
    if (!renderer_ || alpha <= 0) return;
    if (recorder_) recorder_->push_back({DrawnItem::Kind::Fill, {}, 0, rect, target_, rect});
    float left, top, right, bottom;
    toPixels(rect.left, rect.top, &left, &top);
    toPixels(rect.right, rect.bottom, &right, &bottom);
    SDL_FRect r{left, top, right - left, bottom - top};
    const Uint8 opacity = toByte(alpha);
    if (softwareRenderer_ && opacity > 0 && opacity < 255 && r.w * r.h >= kLargeFillPixels)
        if (SDL_Texture* picture = fillPicture(color, opacity, r)) {
            const SDL_Rect src{0, 0, static_cast<int>(std::ceil(r.w)),
                               static_cast<int>(std::ceil(r.h))};
            SDL_RenderCopyF(renderer_, picture, &src, &r);
            if (recording_) note({.texture = picture, .src = src, .dst = r});
            return;
        }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, opacity);
    SDL_RenderFillRectF(renderer_, &r);
    if (recording_) {
        DrawRecord d;
        d.kind = DrawRecord::Kind::Fill;
        d.dst = r;
        d.color = {color.r, color.g, color.b, opacity};
        note(d);
    }
}

SDL_Texture* SdlGraphics::fillPicture(Color color, Uint8 opacity, const SDL_FRect& area) {
    const int w = static_cast<int>(std::ceil(area.w)), h = static_cast<int>(std::ceil(area.h));
    if (!fill_.texture || fill_.w < w || fill_.h < h) {
        if (fill_.texture) SDL_DestroyTexture(fill_.texture);
        fill_ = {};
        fill_.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!fill_.texture) return nullptr;
        SDL_SetTextureBlendMode(fill_.texture, SDL_BLENDMODE_BLEND);
        fill_.w = w;
        fill_.h = h;
    }
    const Uint32 pixel = static_cast<Uint32>(color.r) | static_cast<Uint32>(color.g) << 8 |
                         static_cast<Uint32>(color.b) << 16 | static_cast<Uint32>(opacity) << 24;
    if (fill_.pixel == pixel) return fill_.texture;
    void* out = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(fill_.texture, nullptr, &out, &pitch) != 0) return nullptr;
    // RGBA32 keeps its bytes in that order: as a little-endian word, red is lowest.
    std::uint8_t bytes[4] = {color.r, color.g, color.b, opacity};
    for (int y = 0; y < fill_.h; ++y) {
        auto* row = static_cast<std::uint8_t*>(out) + static_cast<std::size_t>(y) * pitch;
        for (int x = 0; x < fill_.w; ++x) std::memcpy(row + 4 * x, bytes, 4);
    }
    SDL_UnlockTexture(fill_.texture);
    fill_.pixel = pixel;
    return fill_.texture;
}

TTF_Font* SdlGraphics::font(Font f, double scale) {
    const auto key =
        std::make_pair(static_cast<int>(f), static_cast<int>(std::lround(scale * 100)));
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* opened = openGameFont(f, texturePpu_ * scale);
    fonts_[key] = opened;
    return opened;
}

SdlGraphics::TextTexture* SdlGraphics::textTexture(Font f, double scale, const std::string& line) {
    const std::string key = std::to_string(static_cast<int>(f)) + "|" +
                            std::to_string(std::lround(scale * 100)) + "|" + line;
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastUsed = frameCounter_;
        return &it->second;
    }
    TTF_Font* ttf = font(f, scale);
    if (!ttf || line.empty()) return nullptr;
    SDL_Surface* s =
        fontLibrary()->RenderUTF8_Blended(ttf, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    TextTexture t;
    t.texture = SDL_CreateTextureFromSurface(renderer_, s);
    t.w = s->w;
    t.h = s->h;
    t.lastUsed = frameCounter_;
    SDL_FreeSurface(s);
    if (!t.texture) return nullptr;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    return &(texts_[key] = t);
}

void SdlGraphics::drawText(Font f, double x, double y, std::string_view utf8,
                           const TextStyle& style) {
    if (!renderer_ || style.alpha <= 0 || utf8.empty()) return;
    const std::vector<std::string> lines =
        layoutLines(f, utf8, style.wrapWidth > 0 ? style.wrapWidth / style.scale : -1);
    const double sep =
        (style.lineSeparation > 0 ? style.lineSeparation : lineHeight(f) * style.scale);
    double top = y;
    const double total = sep * static_cast<double>(lines.size());
    if (style.valign == VAlign::Middle) top -= total / 2;
    if (style.valign == VAlign::Bottom) top -= total;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TextTexture* t = textTexture(f, style.scale, lines[i]);
        if (!t) continue;
        // Glyphs made at another density stand in, scaled, until the new ones are made.
        const double glyphScale = ppu_ / texturePpu_;
        const double widthUnits = t->w / texturePpu_;
        double left = x;
        if (style.halign == HAlign::Center) left -= widthUnits / 2;
        if (style.halign == HAlign::Right) left -= widthUnits;
        const double lineTop = top + sep * static_cast<double>(i);
        if (recorder_) {
            double inkTop = 0, inkBottom = 0;
            inkExtent(f, lines[i], &inkTop, &inkBottom);
            recorder_->push_back({DrawnItem::Kind::Text, lines[i], 0,
                                  Rect::fromSize(left, lineTop, widthUnits, t->h / texturePpu_),
                                  target_,
                                  Rect{left, lineTop + inkTop * style.scale, left + widthUnits,
                                       lineTop + inkBottom * style.scale}});
        }
        float px, py;
        toPixels(left, lineTop, &px, &py);
        SDL_FRect dst{px, py, static_cast<float>(t->w * glyphScale),
                      static_cast<float>(t->h * glyphScale)};
        SDL_SetTextureColorMod(t->texture, style.color.r, style.color.g, style.color.b);
        SDL_SetTextureAlphaMod(t->texture, toByte(style.alpha));
        SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
        if (recording_) {
            DrawRecord r;
            r.texture = t->texture;
            r.wholeSource = true;
            r.dst = dst;
            r.color = {style.color.r, style.color.g, style.color.b, toByte(style.alpha)};
            note(r);
        }
    }
}

SurfaceId SdlGraphics::createSurface(double width, double height) {
    Surface s;
    s.width = width;
    s.height = height;
    if (renderer_) {
        s.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET,
                                      std::max(1, static_cast<int>(std::lround(width * ppu_))),
                                      std::max(1, static_cast<int>(std::lround(height * ppu_))));
        if (s.texture) SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
    }
    surfaces_.push_back(s);
    return static_cast<SurfaceId>(surfaces_.size() - 1);
}

bool SdlGraphics::surfaceExists(SurfaceId id) const {
    return id >= 0 && id < static_cast<SurfaceId>(surfaces_.size()) && surfaces_[id].texture;
}

void SdlGraphics::setTarget(SurfaceId id) {
    if (!renderer_) return;
    if (id != kNoSurface && surfaceExists(id)) {
        SDL_SetRenderTarget(renderer_, surfaces_[id].texture);
        surfaces_[id].fadedAlpha = -1;  // about to be drawn into: its faded copy is out of date
        surfaces_[id].pixels.clear();
        if (recording_) note({.kind = DrawRecord::Kind::Target, .texture = surfaces_[id].texture});
        target_ = id;
        offsetX_ = offsetY_ = 0;
    } else {
        SDL_SetRenderTarget(renderer_, nullptr);
        if (recording_) note({.kind = DrawRecord::Kind::Target});
        target_ = kNoSurface;
        offsetX_ = screenOffsetX_;
        offsetY_ = screenOffsetY_;
    }
}

void SdlGraphics::clearTarget(Color color, double alpha) {
    if (!renderer_) return;
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, toByte(alpha));
    if (target_ == kNoSurface) {
        fillRect(Rect{0, 0, viewWidth_, viewHeight_}, color, alpha);
    } else {
        SDL_RenderClear(renderer_);
        if (recording_)
            note({.kind = DrawRecord::Kind::Clear,
                  .color = {color.r, color.g, color.b, toByte(alpha)}});
    }
}

void SdlGraphics::drawSurface(SurfaceId id, double x, double y, double alpha) {
    if (!surfaceExists(id) || alpha <= 0) return;
    Surface& s = surfaces_[id];
    float left, top, right, bottom;
    toPixels(x, y, &left, &top);
    toPixels(x + s.width, y + s.height, &right, &bottom);
    SDL_FRect dst{left, top, right - left, bottom - top};
    SDL_Texture* texture = s.texture;
    Uint8 opacity = toByte(alpha);
    if (softwareRenderer_ && opacity < 255)
        if (SDL_Texture* faded = fadedCopy(s, opacity)) {
            texture = faded;
            opacity = 255;
        }
    SDL_SetTextureAlphaMod(texture, opacity);
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    if (recording_) {
        DrawRecord r;
        r.texture = texture;
        r.wholeSource = true;
        r.dst = dst;
        r.color.a = opacity;
        note(r);
    }
}

SDL_Texture* SdlGraphics::fadedCopy(Surface& s, Uint8 opacity) {
    if (s.fadedAlpha == opacity) return s.faded;
    int w = 0, h = 0;
    SDL_QueryTexture(s.texture, nullptr, nullptr, &w, &h);
    const auto count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (s.pixels.size() != count * 4) {
        // Read back once after each painting; the layers are painted rarely.
        s.pixels.resize(count * 4);
        SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, s.texture);
        const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                               s.pixels.data(), w * 4) == 0;
        SDL_SetRenderTarget(renderer_, previous);
        if (!read) {
            s.pixels.clear();
            return nullptr;
        }
    }
    if (!s.faded) {
        s.faded =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!s.faded) return nullptr;
        SDL_SetTextureBlendMode(s.faded, SDL_BLENDMODE_BLEND);
    }
    void* out = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(s.faded, nullptr, &out, &pitch) != 0) return nullptr;
    // The opacity goes into each pixel's alpha as the renderer's modulation would put it.
    Uint8 faded[256];
    for (int a = 0; a < 256; ++a) faded[a] = static_cast<Uint8>(a * opacity / 255);
    for (int y = 0; y < h; ++y) {
        const Uint8* from = s.pixels.data() + static_cast<std::size_t>(y) * w * 4;
        Uint8* to = static_cast<Uint8*>(out) + static_cast<std::size_t>(y) * pitch;
        std::memcpy(to, from, static_cast<std::size_t>(w) * 4);
        for (int x = 3; x < w * 4; x += 4) to[x] = faded[to[x]];
    }
    SDL_UnlockTexture(s.faded);
    s.fadedAlpha = opacity;
    return s.faded;
}

void SdlGraphics::freeSurface(SurfaceId id) {
    if (!surfaceExists(id)) return;
    release(surfaces_[id]);
}

void SdlGraphics::onTargetsReset() {
    dropSurfaces();
}

void SdlGraphics::beginFrame() {
    if (!renderer_) return;
    ++frameCounter_;
    recording_ = recordNext_;
    recordNext_ = nullptr;
    updateScale();
    setTarget(kNoSurface);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    SDL_Rect clip{static_cast<int>(screenOffsetX_), static_cast<int>(screenOffsetY_),
                  static_cast<int>(std::lround(viewWidth_ * ppu_)),
                  static_cast<int>(std::lround(viewHeight_ * ppu_))};
    SDL_RenderSetClipRect(renderer_, &clip);
    if (recording_) {
        note({.kind = DrawRecord::Kind::Clip, .noClip = true});
        note({.kind = DrawRecord::Kind::Clear, .color = {0, 0, 0, 255}});
        note({.kind = DrawRecord::Kind::Clip, .clip = clip});
    }
}

void SdlGraphics::endFrame() {
    if (!renderer_) return;
    setTarget(kNoSurface);
    if (captureNext_) {
        captureNext_ = false;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        if (lastCapture_) SDL_FreeSurface(lastCapture_);
        lastCapture_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (lastCapture_ && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                                 lastCapture_->pixels, lastCapture_->pitch) != 0) {
            SDL_FreeSurface(lastCapture_);
            lastCapture_ = nullptr;
        }
    }
    SDL_RenderPresent(renderer_);
    if (recording_) note({.kind = DrawRecord::Kind::Present});
    recording_ = nullptr;
    ++settledFrames_;
    if (deferred_) advanceRebuild();
    // Turn a few pictures finished in the background into textures; a handful per frame keeps
    // every frame short.
    if (background_.running() && pendingPpu_ <= 0)
        for (SpriteId id = 0, uploads = 0; id < catalog_.size() && uploads < kUploadsPerFrame; ++id)
            if (!sprites_[id].texture)
                if (SDL_Surface* s = background_.take(id)) uploads += upload(id, s) ? 1 : 0;
    // Forget text that has not been drawn for a while.
    std::erase_if(texts_, [&](auto& entry) {
        if (frameCounter_ - entry.second.lastUsed <= kTextCacheFrames) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

bool SdlGraphics::screenshot(const std::string& path) {
    const ImageLibrary* image = imageLibrary();
    return lastCapture_ && image && image->SavePNG(lastCapture_, path.c_str()) == 0;
}

}  // namespace platform
