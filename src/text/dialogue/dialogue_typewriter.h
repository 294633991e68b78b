#pragma once

#include <string_view>

// The letter-by-letter reveal of a dialogue line and its blip, shared by the dialogue boxes and
// the lessons. Counts are in characters, not bytes.
struct DialogueTypewriter {
    // Characters revealed per frame: a new one every 2.5 frames.
    static constexpr double kSpeed = 0.4;

    double characterNum = 0;  // characters shown; the fraction is not drawn
    int lengthDialogue = 0;   // length of the line shown now, refreshed every frame
    int currentTextPos = 0;   // characters whose blip has been decided

    // One frame of typing `line` (in the language shown now, so a switch takes effect at once).
    // True when the character just passed sounds, which is when the caller plays the blip.
    bool stepTypewriter(std::string_view line);

    bool isTyping() const { return characterNum < lengthDialogue; }
    // Whole characters shown.
    int shownCharacters() const;
    // Shows the whole line at once.
    void finishTypewriter() { characterNum = lengthDialogue; }
    // Nothing shown; the next frame starts the line again.
    void resetTypewriter();
};
