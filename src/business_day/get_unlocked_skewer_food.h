#pragma once

#include <array>

// Four foods for a new order, from the bottom of the stick up: each drawn uniformly from the
// licensed kinds the truck still holds after the units this order already asks for; -1 once
// nothing is left.
std::array<int, 4> getUnlockedSkewerFood();
