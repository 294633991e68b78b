#pragma once

// Changes the current city's reputation after an order: a waiting time of -1 means the
// customer gave up.
void getReputationIncreasement(double gauge, double waitingTime);
