#pragma once

// Raise a banner: an achievement's new level, or a warning (0 more money needed, 1 more food
// needed, 2 upgrade the vehicle first). The result is 0 when the banner was refused: the stack
// already holds five, or (for a warning) the same warning is still shown. Callers play their
// own refusal sound and need not look at it.
int createAchievementAlarm(int achievementNumber, int level);
int createWarningtAlarm(int warningCode);
