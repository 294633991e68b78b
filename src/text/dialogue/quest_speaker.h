#pragma once

#include "text/speaker_names.h"

// Who gives a quest in its dialogue: the mentor tells the main quests, the keeper of city
// (number modulo 9) each sub quest.
constexpr int getQuestSpeaker(int questType, int questNumber) {
    return questType == 0 ? kSpeakerMentor : questNumber % 9;
}
