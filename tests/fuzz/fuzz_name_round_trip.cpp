// Any bytes as the player's name: saved and loaded again it comes back as the name the screens
// show, and it never adds a key or a section to the save.
#include <SimpleIni.h>

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_game.h"
#include "state/player_name.h"
#include "state/save_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dataManager& d = FuzzGame::get().freshRecord();
    const std::string name(reinterpret_cast<const char*>(data), size);
    d.stringName = name;
    const std::string text = saveFileText();
    CSimpleIniA ini;
    require(ini.LoadData(text.data(), text.size()) >= 0, "the save does not read as INI");
    require(ini.GetSectionSize("CharacterSetting") == 2, "the name added a key");
    CSimpleIniA::TNamesDepend sections;
    ini.GetAllSections(sections);
    require(sections.size() == 11, "the name added a section");
    d.setNewGameValues();
    applySaveText(text);
    const std::string expected = name == kDefaultPlayerName ? name : getShowableName(name);
    require(d.stringName == expected, "the name did not come back");
    requireRecordRules(d, "a name round trip");
    return 0;
}
