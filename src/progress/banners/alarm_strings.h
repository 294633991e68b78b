#pragma once

// The two-line texts of the banners, grey in the tiny font around a reference point (x, y): the
// part before "%" left-aligned from the upper point, the part after it right-aligned to the
// lower one. The lines stand 8 apart, so neither their glyphs nor those of the journal's next
// row (16 below) ever touch, and the lower one ends inside the banner. The journal and the lesson
// draw achievement texts the same way.
inline constexpr double kTwoLineUpperX = -21, kTwoLineUpperY = -1;
inline constexpr double kTwoLineLowerX = 34, kTwoLineLowerY = 7;
void drawAchievementString(double x, double y, int achievementNumber, int level, double alpha = 1);
void drawWarningString(double x, double y, int warningCode, double alpha = 1);

// The opacity of the highlight over an achievement banner of badge frame `level` (0 to 3);
// 0 for any other frame.
double getHighlightAlphaByLevel(int level);
