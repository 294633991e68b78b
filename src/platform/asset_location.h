#pragma once

#include <string>

namespace platform {

// Where the sprites and sounds are: SKEWER_ASSET_DIR when set, the installed copy beside the
// program (../share/skewer-road/assets), or else the source tree the program was built from
// (left out of packaged builds).
std::string defaultAssetFolder();

}  // namespace platform
