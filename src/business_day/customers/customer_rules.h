#pragma once

// Per cent chance that a new person in the street is a customer: reputation and today's
// weather of the current city decide.
double getCustomerChance();

// Frames of patience before displeasure level n (1 yellow, 2 red, 3 leaving). Each counter
// upgrade adds its bonus once, whatever the level.
int getWaitingTime(int n);

// A licensed city chosen uniformly: the home of a quest-bringing person.
int getUnlockedPersonQuest();

// The walking figure 0 to 35 (city * 4 + gender * 2 + direction). A quest person passes
// city * 2 + direction and gets its city's fixed figure.
int getSpriteIndexInGamePerson(int hasQuest, int index);
