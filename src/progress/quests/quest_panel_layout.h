#pragma once

#include <string>

// What the business day's quest offer and the main screen's quest panel share: the panel's
// place at the bottom left, its two buttons and the quest's words and reward.
inline constexpr double kQuestPanelX0 = 4;

// y0, the panel's reference height: 72 above the bottom of the room.
double getQuestPanelBottom();

enum class QuestPanelButton { None, Long, Short };
// The button under a press: the long one strictly inside x0 < x < x0 + 80, the short one inside
// x0 + 80 < x < x0 + 96, both in the row y0 - 16 < y < y0.
QuestPanelButton getQuestPanelButtonAt(double x, double y);

// What the panel writes: the quest's description with its target as the count, in two lines
// split at "$l", and the reward ("+200"). The finished main chain pays nothing more, so it
// shows no reward.
struct QuestPanelWords {
    std::string upper, lower, reward;
};
QuestPanelWords getQuestPanelWords(int language, int questType, int questNumber);
// Draws those words: the description grey, the reward in orange.
void drawQuestPanelWords(int language, int questType, int questNumber);
