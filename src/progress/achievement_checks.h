#pragma once

// Achievements 0 to 9: main quests, sub quests, skewers sold, famed cities, licences, food
// bought, trophies, vehicle, parts, and the developer's page.
namespace achievement {
inline constexpr int kMainQuests = 0;
inline constexpr int kSubQuests = 1;
inline constexpr int kSkewers = 2;
inline constexpr int kFamedCities = 3;
inline constexpr int kLicences = 4;
inline constexpr int kFoodBought = 5;
inline constexpr int kTrophies = 6;
inline constexpr int kVehicle = 7;
inline constexpr int kParts = 8;
inline constexpr int kDeveloperPage = 9;
inline constexpr int kGold = 3;
}  // namespace achievement

// Tests one achievement against the threshold of its next level; if it is met, raises it by
// exactly one level and announces it with a banner. Called when something it measures changed.
void checkAchievementAccomplished(int achievementNumber);
// The trophies that count for achievement 6: achievements whose value is above its own.
int checkAchievementTrophy();
// What earns achievement 0 to 8 level 1 to 3 (bronze, silver, gold); -1 for anything else.
int getAchievementThreshold(int achievementNumber, int level);
