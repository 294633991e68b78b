/*
 * Builds a WAV file in memory, stores it in the cache folder and tells whether a file found there
 * is whole. wavBytes and holdsWav share one fixed layout, a 44-byte header with the samples
 * straight after, so a change to one must be matched in the other. The renderer version goes into
 * the path, while the file itself is judged by its header and length alone.
 */
#include "platform/sound_cache.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/cache_files.h"

namespace platform {

namespace {

// Raised when the synthesiser's output changes for the same score, so old renderings are left.
constexpr std::uint64_t kRendererVersion = 1;
constexpr std::size_t kHeaderBytes = 44;

// WAV numbers go low byte first whatever the machine's own order: 0x01020304 is written 04 03 02
// 01.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

}  // namespace

SoundCache::SoundCache(std::string folder) : folder_(std::move(folder)) {}

std::string SoundCache::defaultFolder() {
    return cacheFolder("sounds");
}

std::string SoundCache::pathFor(std::string_view name, std::string_view scoreText) const {
    return cacheFilePath(folder_, name, scoreText, kRendererVersion, "wav");
}

bool SoundCache::holdsWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[kHeaderBytes];
    if (!in.read(reinterpret_cast<char*>(header), kHeaderBytes)) return false;
    auto at32 = [&](int i) {
        return static_cast<std::uint32_t>(header[i] | header[i + 1] << 8 | header[i + 2] << 16 |
                                          header[i + 3] << 24);
    };
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVEfmt ", 8) != 0 ||
        std::memcmp(header + 36, "data", 4) != 0)
        return false;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A file cut short fails here: a header promising 1000 bytes of samples needs a file of
    // exactly 1044.
    return !ec && size == kHeaderBytes + at32(40);
}

bool SoundCache::store(const std::string& path, const std::vector<std::uint8_t>& wav) const {
    return storeCacheFile(folder_, path, wav.data(), wav.size());
}

std::vector<std::uint8_t> wavBytes(const std::vector<std::int16_t>& samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderBytes + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out the file's first 8 bytes: 6 samples make 12 data bytes, 48 here and
    // a file of 56.
    put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 2);  // stereo
    put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second: a stereo frame is two 16-bit samples, 4 bytes.
    put32(out, static_cast<std::uint32_t>(sampleRate) * 4);
    put16(out, 4);
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, dataBytes);
    for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace platform
