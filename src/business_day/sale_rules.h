#pragma once

#include <array>

// The rules of a sale. The gauge is the skewer's grilling progress (0 to 16) and the waiting
// time the customer's frames since ordering; all three read the current city and the stock from
// the game-state record.

// Price of a served skewer, a whole number from 32 up.
int getSkewerPaid(const std::array<int, 4>& foods, double gauge, double waitingTime);
// Raises the current city's reputation for a sale (at most to 100); a waiting time of -1 means a
// customer gave up and lowers it by 0.5 instead (not below 0).
void getReputationIncreasement(double gauge, double waitingTime);
// 1 when the sale counts as served well, else 0.
int getInGameStatisticsOrder(double gauge, double waitingTime);
