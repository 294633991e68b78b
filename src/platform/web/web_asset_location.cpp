#include "platform/asset_location.h"

namespace platform {

// The page's loader places the pictures, sounds and fonts in the in-memory file system here.
std::string defaultAssetFolder() {
    return "/assets";
}

}  // namespace platform
