// Rasterises the program's SVG icon to one square PNG size with the game's own SVG loader, so
// the menu icons need no tool beyond the build's libraries. Usage: render-icon in.svg size out.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: render-icon in.svg size out.png\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    if (size <= 0) {
        std::fprintf(stderr, "render-icon: size must be a positive number of pixels\n");
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    if (!in) {
        std::fprintf(stderr, "render-icon: cannot open %s\n", argv[1]);
        return 1;
    }
    SDL_Surface* icon = IMG_LoadSizedSVG_RW(in, size, size);
    SDL_RWclose(in);
    if (!icon) {
        std::fprintf(stderr, "render-icon: cannot rasterise %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    const int rc = IMG_SavePNG(icon, argv[3]);
    if (rc != 0)
        std::fprintf(stderr, "render-icon: cannot write %s: %s\n", argv[3], IMG_GetError());
    SDL_FreeSurface(icon);
    return rc == 0 ? 0 : 1;
}
