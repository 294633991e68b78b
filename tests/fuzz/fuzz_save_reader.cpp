// Any bytes as a save file: the record that loads keeps every rule, and its name is one the
// screens can draw.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_game.h"
#include "state/player_name.h"
#include "state/save_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dataManager& d = FuzzGame::get().freshRecord();
    applySaveText(std::string(reinterpret_cast<const char*>(data), size));
    requireRecordRules(d, "a save read");
    require(d.stringName == kDefaultPlayerName || getShowableName(d.stringName) == d.stringName,
            "the loaded name cannot be drawn as it is");
    return 0;
}
