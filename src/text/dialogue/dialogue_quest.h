#pragma once

#include <string>
#include <string_view>

// Quest type 0: the mentor's lines for main quest 0 to 12, one to three each. Quest type 1:
// the one line of sub quest 0 to 17, spoken by the keeper of city (number modulo 9), greeting
// the player and asking for skewers sold in that city (0 to 8) or with that city's food (9 to
// 17). A line past the quest's last one, or an unknown quest, gives an empty text.
std::string getDialogueQuest(int questType, int questNumber, int line, std::string_view playerName);
std::string getDialogueQuestKorean(int questType, int questNumber, int line,
                                   std::string_view playerName);
std::string getDialogueQuest(int language, int questType, int questNumber, int line,
                             std::string_view playerName);

// How many lines the quest's dialogue has (0 for an unknown quest).
int getDialogueQuestLineCount(int questType, int questNumber);
