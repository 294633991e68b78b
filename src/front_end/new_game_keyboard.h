#pragma once

#include <optional>
#include <string>

#include "platform/geometry.h"

// The new-game screen's on-screen keyboard: its key codes, the keys' places, and where each
// key's highlight goes. Places are the screen's own, before the banner strip is added.

// The character of a key code: 0 to 25 "A" to "Z", 30 to 55 "a" to "z", 60 ".", 61 " ",
// 62 "'"; any other code has none (an empty text).
std::string keyToString(int code);

// Key indexes, as kept in sysNewGame's `character`: 0 to 25 the letters A to Z, then these.
inline constexpr int kKeyLetterCount = 26;
inline constexpr int kKeyPeriod = 26;
inline constexpr int kKeySpace = 27;
inline constexpr int kKeyApostrophe = 28;
inline constexpr int kKeyShift = 31;
inline constexpr int kKeyBackspace = 32;
inline constexpr int kNoKey = -1;

// The key code a key types: a letter in the given capital mode, or a sign; -1 for Shift and
// Backspace.
int keyCode(int key, bool capital);

// The key whose area holds the point strictly inside, or kNoKey.
int getKeyboardKeyAt(double x, double y);

// Where the highlight of a key is drawn, and with which frame of sprNewGameSelected.
struct KeyHighlight {
    double x, y;
    int frame;
};
std::optional<KeyHighlight> getKeyHighlight(int key);

// The key that types a character on a hardware keyboard, or kNoKey.
int keyForCharacter(char c);
