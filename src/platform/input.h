#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// Hardware keys the game listens to. Back is the device's back key (Escape on a desktop).
enum class Key {
    Back,
    Enter,
    Space,
    Left,
    Right,
    Up,
    Down,
    Backspace,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9
};

constexpr int digitOf(Key k) {
    return k >= Key::Digit0 ? static_cast<int>(k) - static_cast<int>(Key::Digit0) : -1;
}
constexpr Key digitKey(int d) {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + d);
}

enum class TouchPhase { Down, Move, Up };

// One event of the single pointer stream, in view units.
struct TouchEvent {
    TouchPhase phase;
    double x, y;
};

// Everything that arrived between two frames, in arrival order per kind.
struct FrameInput {
    std::vector<TouchEvent> touches;
    std::vector<Key> keys;
    std::vector<std::string> texts;
    // What an input method is composing (a Hangul syllable being built), the latest state of
    // the frame; empty when the composition ended or was committed as a text above. Absent
    // when nothing changed.
    std::optional<std::string> composition;
    // The window's close button: the game asks before it ends, as it does for the back key.
    bool closeRequested = false;
    // End now, without a question (a quit signal).
    bool quitRequested = false;
};

}  // namespace platform
