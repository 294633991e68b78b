/*
 * Finds the cache folder, builds file names from a hash, and stores files by writing beside the
 * target and renaming. An empty folder name means there is no cache, and storing then fails before
 * touching the disk.
 */
#include "platform/cache_files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace platform {

namespace {

// FNV-1a: xor, then multiply, with unsigned wrap-around. The unsigned char keeps bytes above 127
// from being sign-extended.
std::uint64_t fnv1a(std::string_view text, std::uint64_t hash) {
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

std::string cacheFolder(std::string_view kind) {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return std::string(xdg) + "/skewer-road/" + std::string(kind);
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.cache/skewer-road/" + std::string(kind);
    return {};
}

std::string cacheFilePath(const std::string& folder, std::string_view name, std::string_view source,
                          std::uint64_t makerVersion, std::string_view extension) {
    const std::uint64_t hash = fnv1a(source, 14695981039346656037ull ^ makerVersion);
    // Sixteen hex digits and the closing zero.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return folder + "/" + std::string(name) + "-" + hex + "." + std::string(extension);
}

bool storeCacheFile(const std::string& folder, const std::string& path, const void* bytes,
                    std::size_t size) {
    if (folder.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The process id keeps two running copies of the game from writing the same temporary file.
    const std::string temp = path + ".tmp" + std::to_string(::getpid());
    {
        // The inner block closes the stream before the rename. A failed open also shows up at the
        // flush below.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
        if (!out.flush()) {
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

}  // namespace platform
