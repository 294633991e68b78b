#include "text/dialogue/dialogue_typewriter.h"

#include <cmath>

#include "text/dialogue/dialogue_typing.h"

namespace {

// Kept on whole fifths: summing 0.4 drifts, and a 50-character line must be whole after
// exactly 125 frames.
double onFifths(double value) {
    return static_cast<double>(std::lround(value * 5)) / 5;
}

}  // namespace

bool DialogueTypewriter::stepTypewriter(std::string_view line) {
    lengthDialogue = countCharacters(line);
    if (characterNum >= lengthDialogue) return false;
    bool sounds = false;
    if (currentTextPos < characterNum) {
        ++currentTextPos;
        // The character before the one just counted; the first count has none before it.
        const int before = currentTextPos - 2;
        sounds = before >= 0 && checkCharacterPass(characterAt(line, before)) == 1;
    }
    characterNum = onFifths(characterNum + kSpeed);
    return sounds;
}

int DialogueTypewriter::shownCharacters() const {
    return static_cast<int>(std::floor(characterNum));
}

void DialogueTypewriter::resetTypewriter() {
    characterNum = 0;
    lengthDialogue = 0;
    currentTextPos = 0;
}
