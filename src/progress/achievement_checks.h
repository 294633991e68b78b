#pragma once

void checkAchievementAccomplished(int achievementNumber);
