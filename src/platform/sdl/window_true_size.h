#pragma once

struct SDL_Window;

namespace platform {

// The size the window system really gave the window. SDL assumes a fullscreen request is
// granted, but with no window manager to grant it the window keeps its old size. False where
// the window system cannot be asked.
bool trueWindowSize(SDL_Window* window, int* width, int* height);

}  // namespace platform
