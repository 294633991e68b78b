#pragma once

#include <string>

// Achievement 0 to 9 at level 0 to 2, English only, with its "%" line split. Any other level
// gives "Achievement%Completed."; achievement -1 gives "DEFAULT"; other numbers an empty text.
std::string getAchievementString(int achievement, int level);
