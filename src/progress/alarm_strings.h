#pragma once

// The two-line texts of the banners, grey in the tiny font around a reference point (x, y): the
// part before "%" left-aligned from (x - 21, y + 1), the part after it right-aligned to
// (x + 34, y + 7). The journal and the main-screen lesson draw achievement texts the same way.
void drawAchievementString(double x, double y, int achievementNumber, int level, double alpha = 1);
void drawWarningString(double x, double y, int warningCode, double alpha = 1);

// The opacity of the highlight over an achievement banner of badge frame `level` (0 to 3);
// 0 for any other frame.
double getHighlightAlphaByLevel(int level);
