// From nothing to one presented frame and out again: the start-up the game is compared with.
// "window" opens a 320 x 480 window on the default renderer; "dummy" draws with the software
// renderer into a surface under the dummy video driver, as the headless game does.
#include <SDL.h>

#include <cstring>

int main(int argc, char** argv) {
    const bool dummy = argc > 1 && std::strcmp(argv[1], "dummy") == 0;
    if (dummy) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = nullptr;
    SDL_Surface* canvas = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (dummy) {
        canvas = SDL_CreateRGBSurfaceWithFormat(0, 320, 480, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = canvas ? SDL_CreateSoftwareRenderer(canvas) : nullptr;
    } else {
        window = SDL_CreateWindow("raw first frame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  320, 480, 0);
        renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    }
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    if (canvas) SDL_FreeSurface(canvas);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
