#pragma once

#include <string>

// Quest type 0: main quest 0 to 12 (the count is ignored). Quest type 1: sub quest 0 to 17,
// 0 to 8 selling in that city, 9 to 17 selling with food kind (number - 9), the count being
// the quest's target. The result keeps its "$l" line split for the panel. Unknown types or
// numbers give an empty text.
std::string getPopUpStringQuest(int questType, int questNumber, int count);
std::string getPopUpStringQuestKorean(int questType, int questNumber, int count);
std::string getPopUpStringQuest(int language, int questType, int questNumber, int count);
