/*
 * Speaks a sub quest's request for the pop-up that owns it. guiMainDialogue drives typing and
 * touch, while the overrides here read the quest number from the owner on each call.
 */
#include "text/dialogue/gui_in_game_dialogue_quest.h"

#include "platform/graphics.h"
#include "progress/quests/gui_in_game_pop_up_quest.h"
#include "text/dialogue/dialogue_box.h"
#include "text/dialogue/dialogue_quest.h"
#include "text/dialogue/quest_speaker.h"

namespace {

constexpr int kSubQuest = 1;

}  // namespace

guiInGameDialogueQuest::guiInGameDialogueQuest()
    : portrait_(gfx().sprite("sprMainDialoguePortraitStore")) {}

int guiInGameDialogueQuest::questNumber() const {
    const auto* offer = owner<const guiInGamePopUpQuest>();
    // With no such owner ownerOpen() is false too, so the base class stops before using -1.
    return offer ? offer->questNumber : -1;
}

bool guiInGameDialogueQuest::ownerOpen() const {
    const auto* offer = owner<const guiInGamePopUpQuest>();
    return offer && offer->enabled == 1;
}

std::string guiInGameDialogueQuest::currentLine() const {
    return getDialogueQuest(language(), kSubQuest, questNumber(), 0, playerName());
}

int guiInGameDialogueQuest::speaker() const {
    return getQuestSpeaker(kSubQuest, questNumber());
}

void guiInGameDialogueQuest::drawPortrait() const {
    drawDialoguePortrait(portrait_, speaker(), kDialogueSideOther);
}
