#pragma once

#include <string>

namespace platform {

// The name of the list of packed files, one path a line, that travels with them.
inline constexpr const char* kAssetIndexName = "asset-index.txt";

// Copies the files a package carries but our loaders cannot read in place (an Android APK's
// assets) into an ordinary folder. `packed` is the prefix SDL_RWFromFile reads them under: empty
// for an APK's assets, or a folder ending in '/'. Nothing is copied when `target` already holds
// a copy made from the same index; otherwise the copy is made beside it and swapped in whole, so
// a copy cut short is made again at the next start and never half used. False, with the reason,
// when the index or a file it names cannot be read or written; an old copy is then kept.
bool unpackAssets(const std::string& packed, const std::string& target, std::string* error);

}  // namespace platform
