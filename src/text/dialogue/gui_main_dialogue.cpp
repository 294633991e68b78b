/*
 * Runs a panel's speech box: step() types the line, draw() shows what is typed so far, and a
 * release finishes the line or calls onLineComplete(). Each asks ownerOpen() first, and subclasses
 * supply line, speaker and portrait.
 */
#include "text/dialogue/gui_main_dialogue.h"

#include "platform/audio.h"
#include "state/data_manager.h"
#include "text/dialogue/dialogue_box.h"

guiMainDialogue::guiMainDialogue() {
    depth = kDialogueDepth;
}

void guiMainDialogue::step() {
    if (!ownerOpen()) {
        // Closing clears only the frame count; the typed text stays until the owner calls
        // resetDialogue().
        openFrames_ = 0;
        return;
    }
    ++openFrames_;
    if (stepTypewriter(currentLine())) audio().play("sfxDialogue");
}

void guiMainDialogue::draw() {
    if (!ownerOpen()) return;
    drawPortrait();
    drawDialogueBox(kDialogueSideOther, speaker());
    drawDialogueText(currentLine(), shownCharacters());
}

void guiMainDialogue::onTouchReleased(double, double) {
    if (!ownerOpen() || openFrames_ == 0) return;
    if (isTyping()) {
        finishTypewriter();
    } else {
        onLineComplete();
    }
}

void guiMainDialogue::resetDialogue() {
    resetTypewriter();
    dialogueNumber = 0;
}

int guiMainDialogue::language() {
    const dataManager* data = findDataManager();
    return data ? data->language : kLanguageEnglish;
}

std::string guiMainDialogue::playerName() {
    const dataManager* data = findDataManager();
    return data ? data->stringName : std::string{};
}
