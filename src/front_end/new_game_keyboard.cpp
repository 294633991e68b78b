/*
 * Holds the on-screen keyboard as one table built at compile time, which serves both hit testing
 * and highlight placement. A touch becomes a key index, the index and capital mode become a key
 * code, and the code becomes text. Hardware characters enter at the key index. Nothing here keeps
 * state, so the caller owns the capital mode and the selected key.
 */
#include "front_end/new_game_keyboard.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kLowerCaseCode = 30;
constexpr int kPeriodCode = 60, kSpaceCode = 61, kApostropheCode = 62;
constexpr double kKeySize = 20;
constexpr int kLettersPerRow = 7;
constexpr double kFirstRowY = 74;
constexpr double kRowX = 10;
// The fourth row's letters V to Z start one key further right, after Shift.
constexpr int kFourthRowFirst = 21;
constexpr double kFourthRowX = 30;

// The frames of sprNewGameSelected: one key cap, the space bar, and the two L shapes.
enum class Highlight { Key = 0, Space = 1, Shift = 2, Backspace = 3 };

// A key's area is one rectangle, or two overlapping ones for the L-shaped Shift and Backspace,
// so that the seam inside the L belongs to the key.
struct KeyArea {
    // The key index that callers see, which is not the same as the entry's position in the table.
    int key = kNoKey;
    std::array<platform::Rect, 2> parts{};
    int partCount = 1;
    Highlight highlight = Highlight::Key;
};

// Letters run seven to a row. H (7) lands at x 10, y 94. V (21) opens the fourth row at x 30, y
// 134, and Z (25) ends at x 130, where Backspace begins.
constexpr KeyArea letterArea(int i) {
    const bool fourth = i >= kFourthRowFirst;
    const double x = fourth ? kFourthRowX + kKeySize * (i - kFourthRowFirst)
                            : kRowX + kKeySize * (i % kLettersPerRow);
    const double y = kFirstRowY + kKeySize * (i / kLettersPerRow);
    return {i, {platform::Rect::fromSize(x, y, kKeySize, kKeySize)}, 1, Highlight::Key};
}

// Positions 0 to 28 equal their key index, but Shift (31) sits at 29 and Backspace (32) at 30. The
// array size must match the entries filled here.
constexpr std::array<KeyArea, kKeyLetterCount + 5> makeKeyboard() {
    std::array<KeyArea, kKeyLetterCount + 5> keys{};
    for (int i = 0; i < kKeyLetterCount; ++i) keys[i] = letterArea(i);
    keys[26] = {kKeyPeriod, {platform::Rect{40, 154, 60, 174}}, 1, Highlight::Key};
    keys[27] = {kKeySpace, {platform::Rect{60, 154, 100, 174}}, 1, Highlight::Space};
    keys[28] = {kKeyApostrophe, {platform::Rect{100, 154, 120, 174}}, 1, Highlight::Key};
    keys[29] = {kKeyShift,
                {platform::Rect{10, 134, 30, 174}, platform::Rect{10, 154, 40, 174}},
                2,
                Highlight::Shift};
    keys[30] = {kKeyBackspace,
                {platform::Rect{130, 134, 150, 174}, platform::Rect{120, 154, 150, 174}},
                2,
                Highlight::Backspace};
    return keys;
}

constexpr auto kKeyboard = makeKeyboard();

// Searches by key value, because indexing the table directly would fail for Shift and Backspace.
const KeyArea* findKey(int key) {
    for (const KeyArea& k : kKeyboard)
        if (k.key == key) return &k;
    return nullptr;
}

}  // namespace

std::string keyToString(int code) {
    if (code >= 0 && code < kKeyLetterCount) return std::string(1, static_cast<char>('A' + code));
    if (code >= kLowerCaseCode && code < kLowerCaseCode + kKeyLetterCount)
        return std::string(1, static_cast<char>('a' + code - kLowerCaseCode));
    if (code == kPeriodCode) return ".";
    if (code == kSpaceCode) return " ";
    if (code == kApostropheCode) return "'";
    return "";
}

// Key indexes and key codes are separate numberings: C is key 2 and types code 2 or 32, while key
// 32 is Backspace. Passing one where the other is expected gives a wrong character.
int keyCode(int key, bool capital) {
    if (key >= 0 && key < kKeyLetterCount) return capital ? key : key + kLowerCaseCode;
    if (key == kKeyPeriod) return kPeriodCode;
    if (key == kKeySpace) return kSpaceCode;
    if (key == kKeyApostrophe) return kApostropheCode;
    return -1;
}

// A point exactly on the border between two separate keys belongs to neither.
int getKeyboardKeyAt(double x, double y) {
    for (const KeyArea& k : kKeyboard)
        for (int p = 0; p < k.partCount; ++p)
            if (platform::strictlyInside(k.parts[p], x, y)) return k.key;
    return kNoKey;
}

// One unit inside the corner of the key's bounding box.
std::optional<KeyHighlight> getKeyHighlight(int key) {
    const KeyArea* k = findKey(key);
    if (!k) return std::nullopt;
    // For an L shape the box spans both parts: Backspace takes left 120 from the second and top
    // 134 from the first, so its highlight goes to 121, 135.
    double left = k->parts[0].left, top = k->parts[0].top;
    for (int p = 1; p < k->partCount; ++p) {
        left = std::min(left, k->parts[p].left);
        top = std::min(top, k->parts[p].top);
    }
    return KeyHighlight{left + 1, top + 1, static_cast<int>(k->highlight)};
}

// Both cases share one key, so a caller that needs the case must keep the character itself.
int keyForCharacter(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c == '.') return kKeyPeriod;
    if (c == ' ') return kKeySpace;
    if (c == '\'') return kKeyApostrophe;
    return kNoKey;
}
