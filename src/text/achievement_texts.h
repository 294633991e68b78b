#pragma once

#include <string>

// Achievement 0 to 9 at level 0 to 2, with its "%" line split. Any other level gives the
// "completed" text; achievement -1 gives a placeholder; other numbers an empty text.
std::string getAchievementString(int achievement, int level);
std::string getAchievementString(int language, int achievement, int level);
