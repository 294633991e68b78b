#include "progress/achievement_checks.h"

// Filled by the achievements work.
void checkAchievementAccomplished(int) {}
