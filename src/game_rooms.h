#pragma once

namespace platform {
class Runtime;
}

// Makes every room of the game known to the runtime.
void registerGameRooms(platform::Runtime& rt);
