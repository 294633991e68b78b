#pragma once

// Quest type 0 is the main chain (quests 0 to 12), type 1 the sub quests (0 to 17).
inline constexpr int kQuestMain = 0;
inline constexpr int kQuestSub = 1;
inline constexpr int kMainQuestFinished = 12;
// Sub quests from this number on ask for a food (number - 9); below it, for a city.
inline constexpr int kFirstFoodSubQuest = 9;

// The progress a quest needs: by the main chain's table, or 50 for a city sub quest (0 to 8)
// and 25 for a food sub quest (9 to 17). Main quest 12 answers -1, always met.
int getTargetValueQuest(int questType, int questNumber);
// Every quest, and the rewarded video, pays this much.
int getRewardCurrency();
// Index of the last line the quest panel's speaker says: the mentor's lines of a main quest
// minus one; a sub quest's keeper says one line (0).
int getMainQuestDialogueLimit(int questType, int questNumber);
