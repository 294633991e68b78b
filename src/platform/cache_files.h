#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Files the game can make again, kept in the player's cache folder so that a start need not:
// $XDG_CACHE_HOME/skewer-road/<kind>, or ~/.cache/skewer-road/<kind>; empty when neither is set.
std::string cacheFolder(std::string_view kind);

// "<folder>/<name>-<hash>.<extension>": the hash is of what the file is made from and of the
// maker's version, so a changed source or maker gets a new name and a stale file is never read.
std::string cacheFilePath(const std::string& folder, std::string_view name, std::string_view source,
                          std::uint64_t makerVersion, std::string_view extension);

// Writes through a temporary file and a rename, so a half-written file is never found.
bool storeCacheFile(const std::string& folder, const std::string& path, const void* bytes,
                    std::size_t size);

}  // namespace platform
