#include "platform/asset_location.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

// Builds that do not say otherwise may run from their source tree.
#ifndef SKEWER_SOURCE_ASSET_FALLBACK
#define SKEWER_SOURCE_ASSET_FALLBACK 1
#endif

namespace platform {

std::string defaultAssetFolder() {
    if (const char* dir = std::getenv("SKEWER_ASSET_DIR")) return dir;
    std::filesystem::path installed;
    if (char* base = SDL_GetBasePath()) {
        installed = std::filesystem::path(base) / ".." / "share" / "skewer-road" / "assets";
        SDL_free(base);
        std::error_code ec;
        if (std::filesystem::is_directory(installed / "sprites", ec))
            return installed.lexically_normal().string();
    }
#if SKEWER_SOURCE_ASSET_FALLBACK
    return SKEWER_ASSET_DIR;
#else
    // A packaged program never reads the build machine's source tree; a broken installation
    // then names the folder it looked in.
    return installed.lexically_normal().string();
#endif
}

}  // namespace platform
