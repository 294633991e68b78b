/*
 * Stores rasterised pictures as raw RGBA files and reads them back. A file is a 16-byte header,
 * made of the magic bytes and then width and height, followed by the rows without padding. find
 * and keep must agree on this layout and both get the file's path from pathFor; any mismatch in
 * find is simply a miss, and the caller rasterises again.
 */
#include "platform/sdl/picture_cache.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/cache_files.h"

namespace platform {

namespace {

// Raised when the rasteriser or the file's layout changes, so old files are never read.
constexpr std::uint64_t kPictureVersion = 1;
// Exactly eight characters with no terminating null, so sizeof gives the number of bytes to write
// and compare.
constexpr char kMagic[8] = {'S', 'K', 'R', 'P', 'I', 'C', '1', '\n'};
constexpr std::size_t kHeaderBytes = sizeof kMagic + 8;

}  // namespace

PictureCache::PictureCache(std::string folder) : folder_(std::move(folder)) {}

std::string PictureCache::pathFor(std::string_view name, std::string_view svg, int width,
                                  int height) const {
    // The size joins the hashed source, so the same SVG at 100x50 and at 200x100 gets different
    // paths.
    std::string source(svg);
    source += "\n" + std::to_string(width) + "x" + std::to_string(height);
    return cacheFilePath(folder_, name, source, kPictureVersion, "rgba");
}

SDL_Surface* PictureCache::find(std::string_view name, std::string_view svg, int width,
                                int height) const {
    if (folder_.empty() || width <= 0 || height <= 0) return nullptr;
    std::ifstream in(pathFor(name, svg, width, height), std::ios::binary);
    char header[kHeaderBytes];
    if (!in.read(header, kHeaderBytes) || std::memcmp(header, kMagic, sizeof kMagic) != 0)
        return nullptr;
    std::uint32_t w = 0, h = 0;
    // Copied in the machine's own byte order, just as keep writes them; memcpy avoids an unaligned
    // read.
    std::memcpy(&w, header + sizeof kMagic, 4);
    std::memcpy(&h, header + sizeof kMagic + 4, 4);
    if (w != static_cast<std::uint32_t>(width) || h != static_cast<std::uint32_t>(height))
        return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // The file holds width * 4 bytes a row, but a surface's pitch may be larger, so rows are read
    // one at a time.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    bool whole = true;
    for (int y = 0; y < height && whole; ++y)
        whole = static_cast<bool>(in.read(static_cast<char*>(s->pixels) + y * s->pitch,
                                          static_cast<std::streamsize>(row)));
    // Nothing may follow: a longer file is not one this game wrote for this size.
    if (!whole || in.peek() != std::ifstream::traits_type::eof()) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

void PictureCache::keep(std::string_view name, std::string_view svg, SDL_Surface* picture) const {
    if (folder_.empty() || !picture || picture->format->format != SDL_PIXELFORMAT_RGBA32) return;
    // The files of this picture's other sizes go: a window resized many times keeps one.
    std::error_code ec;
    const std::string prefix = std::string(name) + "-";
    // With the error code given, a folder that does not exist yet yields no entries instead of
    // throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string file = entry.path().filename().string();
        if (file.starts_with(prefix) && file.ends_with(".rgba"))
            std::filesystem::remove(entry.path(), ec);
    }
    const std::size_t row = static_cast<std::size_t>(picture->w) * 4;
    // For a 100x50 picture this is 16 + 400 * 50 = 20016 bytes.
    std::vector<char> bytes(kHeaderBytes + row * static_cast<std::size_t>(picture->h));
    std::memcpy(bytes.data(), kMagic, sizeof kMagic);
    const auto w = static_cast<std::uint32_t>(picture->w),
               h = static_cast<std::uint32_t>(picture->h);
    std::memcpy(bytes.data() + sizeof kMagic, &w, 4);
    std::memcpy(bytes.data() + sizeof kMagic + 4, &h, 4);
    for (int y = 0; y < picture->h; ++y)
        std::memcpy(bytes.data() + kHeaderBytes + row * static_cast<std::size_t>(y),
                    static_cast<const char*>(picture->pixels) + y * picture->pitch, row);
    storeCacheFile(folder_, pathFor(name, svg, picture->w, picture->h), bytes.data(), bytes.size());
}

}  // namespace platform
