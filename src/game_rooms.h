#pragma once

namespace platform {
class Runtime;
}

// Makes every room of the game known to the runtime, and gives the game-state record the duties
// that its subsystems own.
void registerGameRooms(platform::Runtime& rt);
