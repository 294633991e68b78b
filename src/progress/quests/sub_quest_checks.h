#pragma once

#include <array>

// Counts a sold skewer towards the sub quests tied to the current city or to one of its foods.
void checkSubQuestCleared(const std::array<int, 4>& foods);
