#pragma once

// The truck's weight limit in food units: 32 per storage level above none.
int getMaxWeightLimit();
