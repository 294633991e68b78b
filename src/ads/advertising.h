#pragma once

// Makes the two advertising controllers (and with them the house banner) when they do not exist
// yet. Called on entering any room, so they exist exactly once whichever room the game starts
// in, and a return to the splash does not make them again.
void ensureAdvertising();
