// Any bytes as a settings file: the volumes and the language stay within their ranges.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_game.h"
#include "state/save_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dataManager& d = FuzzGame::get().freshRecord();
    applySettingsText(std::string(reinterpret_cast<const char*>(data), size));
    requireRecordRules(d, "a settings read");
    return 0;
}
