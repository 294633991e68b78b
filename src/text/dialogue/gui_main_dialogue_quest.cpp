/*
 * Leads through a quest's lines for the panel that owns it. The base class types the line at
 * dialogueNumber, and a release on a finished line moves that index on. Quest and open flag are
 * read from the panel on each call.
 */
#include "text/dialogue/gui_main_dialogue_quest.h"

#include "platform/graphics.h"
#include "text/dialogue/dialogue_box.h"
#include "text/dialogue/dialogue_owner.h"
#include "text/dialogue/dialogue_quest.h"
#include "text/dialogue/quest_speaker.h"

guiMainDialogueQuest::guiMainDialogueQuest()
    : portraitKeeper_(gfx().sprite("sprMainDialoguePortraitStore")),
      portraitMentor_(gfx().sprite("sprTutorialPortraitPenguin")) {}

int guiMainDialogueQuest::questType() const {
    const DialogueOwner* panel = owner<const DialogueOwner>();
    return panel ? panel->dialogueQuestType() : 0;
}

int guiMainDialogueQuest::questNumber() const {
    const DialogueOwner* panel = owner<const DialogueOwner>();
    return panel ? panel->dialogueQuestNumber() : -1;
}

bool guiMainDialogueQuest::ownerOpen() const {
    const DialogueOwner* panel = owner<const DialogueOwner>();
    return panel && panel->dialogueOwnerEnabled() == 1;
}

std::string guiMainDialogueQuest::currentLine() const {
    return getDialogueQuest(language(), questType(), questNumber(), dialogueNumber, playerName());
}

int guiMainDialogueQuest::speaker() const {
    return getQuestSpeaker(questType(), questNumber());
}

void guiMainDialogueQuest::drawPortrait() const {
    if (speaker() == kSpeakerMentor) {
        // The mentor has a sprite of his own, drawn with 0; the keepers share one and pass their
        // number with it.
        drawDialoguePortrait(portraitMentor_, 0, kDialogueSideOther);
    } else {
        drawDialoguePortrait(portraitKeeper_, speaker(), kDialogueSideOther);
    }
}

void guiMainDialogueQuest::onLineComplete() {
    const int lastLine = getDialogueQuestLineCount(questType(), questNumber()) - 1;
    // With three lines lastLine is 2, so releases go from 0 to 1 to 2 and then do nothing.
    if (currentLine().empty() || dialogueNumber >= lastLine) return;
    ++dialogueNumber;
    // Without this the next line would start with the old line's count already shown.
    resetTypewriter();
}
