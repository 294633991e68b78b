#pragma once

#include <string>

inline constexpr const char* kSaveFileName = "saveMst.sav";
inline constexpr const char* kSettingsFileName = "settingMst.sav";

// Writes the whole progress to the save file, replacing the old one atomically. False when
// nothing could be written; the previous save is then still whole.
bool saveDataManagerIni();
// 0 when a save file was read into the record, 1 when there is none or it is damaged (nothing
// changes then).
int loadDataManagerIni();
// Whether the last load found a save that is no save: empty, unreadable, without any of its keys,
// or a folder in its place. The title then says so and offers a new game.
bool saveFileDamaged();
// Writes the volumes and the language; false when the file could not be written, and the player
// is told (once, until a write succeeds again).
bool saveSettingManagerIni();
// Reads the settings; on the first run there are none, so it takes the language it is given
// (the system's) and writes them.
void loadSettingManagerIni(int firstRunLanguage);

// The text the save file holds for the current record, and the settings file's; the state dump
// uses them too.
std::string saveFileText();
std::string settingsFileText();
// Reads a save text into the record: missing keys take their defaults, values outside the
// game's ranges are brought inside them.
void applySaveText(const std::string& text);
void applySettingsText(const std::string& text);
// How many values the last save read had to repair (damaged or edited by hand), so that the
// player can be told; 0 for a sound file.
int savedValuesRepaired();
