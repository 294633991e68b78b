#pragma once

#include "state/game_types.h"

class dataManager;

// A market's price per piece: 8, one less from reputation 50 and another at 100.
int getPriceFoodFor(double reputation);
// The price per piece in a city's market, from that city's reputation; 8 for no city.
int getPriceFood(int city);

// The truck's load: every piece of food weighs 1.
int getFoodLoad(const dataManager& data);

// Whether one more piece may be chosen on top of `chosen` at `price` each: the load after
// buying stays within maxWeight, and the money is strictly more than the new total.
bool canAddResource(const dataManager& data, int chosen, int price);
