/*
 * Greets the player in the store. The city number read from the owning panel picks greeting,
 * speaker and portrait alike, so the three stay in step.
 */
#include "text/dialogue/gui_main_dialogue_store.h"

#include "platform/graphics.h"
#include "text/dialogue/dialogue_box.h"
#include "text/dialogue/dialogue_owner.h"
#include "text/dialogue/dialogue_store.h"

guiMainDialogueStore::guiMainDialogueStore()
    : portrait_(gfx().sprite("sprMainDialoguePortraitStore")) {}

int guiMainDialogueStore::city() const {
    const DialogueOwner* store = owner<const DialogueOwner>();
    // Without a store ownerOpen() is false as well, so the base class doesn't type or draw for -1.
    return store ? store->dialogueCityNumber() : -1;
}

bool guiMainDialogueStore::ownerOpen() const {
    const DialogueOwner* store = owner<const DialogueOwner>();
    return store && store->dialogueOwnerEnabled() == 1;
}

std::string guiMainDialogueStore::currentLine() const {
    return getDialogueStore(language(), city(), playerName());
}

int guiMainDialogueStore::speaker() const {
    return city();
}

void guiMainDialogueStore::drawPortrait() const {
    drawDialoguePortrait(portrait_, city(), kDialogueSideOther);
}
