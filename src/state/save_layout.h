#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

class dataManager;

// One key of a file: where it is written, which field it holds, its default when missing and
// the range the game keeps it in.
struct SaveKey {
    std::string section;
    std::string key;
    std::variant<int*, std::int64_t*, double*, std::string*> field;
    double defaultValue;
    double minValue;
    double maxValue;
    std::string defaultText;  // for text fields
};

// The save file's keys in the order they are written.
std::vector<SaveKey> saveLayout(dataManager& data);
// The settings file's keys.
std::vector<SaveKey> settingsLayout(dataManager& data);
