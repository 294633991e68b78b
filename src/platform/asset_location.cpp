#include "platform/asset_location.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace platform {

std::string defaultAssetFolder() {
    if (const char* dir = std::getenv("SKEWER_ASSET_DIR")) return dir;
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path installed =
            std::filesystem::path(base) / ".." / "share" / "skewer-road" / "assets";
        SDL_free(base);
        std::error_code ec;
        if (std::filesystem::is_directory(installed / "sprites", ec)) return installed.string();
    }
    return SKEWER_ASSET_DIR;
}

}  // namespace platform
