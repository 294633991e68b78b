#pragma once

#include <SDL.h>

#include <vector>

namespace platform {

// One call the graphics made to the SDL renderer, kept so a benchmark can replay a frame's
// calls with nothing of the game around them.
struct DrawRecord {
    enum class Kind { Copy, Fill, Target, Clear, Clip, Present };
    Kind kind = Kind::Copy;
    SDL_Texture* texture = nullptr;  // copies, and the target (null is the screen)
    SDL_Rect src{0, 0, 0, 0};
    bool wholeSource = false;
    SDL_FRect dst{0, 0, 0, 0};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};  // colour and alpha modulation, or the fill colour
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_Rect clip{0, 0, 0, 0};
    bool noClip = false;
};

using DrawLog = std::vector<DrawRecord>;

}  // namespace platform
