// Rasterises one SVG with the same loader the game uses, so art can be checked by eye.
// Usage: svg-preview in.svg scale out.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: svg-preview in.svg scale out.png\n");
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    if (!in) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    // Size the raster from the viewBox by loading once at natural size.
    SDL_Surface* natural = IMG_LoadSVG_RW(in);
    if (!natural) {
        std::fprintf(stderr, "cannot parse %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    const double scale = std::atof(argv[2]);
    const int w = static_cast<int>(natural->w * scale + 0.5);
    const int h = static_cast<int>(natural->h * scale + 0.5);
    SDL_FreeSurface(natural);
    SDL_RWseek(in, 0, RW_SEEK_SET);
    SDL_Surface* sized = IMG_LoadSizedSVG_RW(in, w, h);
    SDL_RWclose(in);
    if (!sized) {
        std::fprintf(stderr, "cannot rasterise %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    // Checkerboard behind, so transparent edges show.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; y += 8)
        for (int x = 0; x < w; x += 8) {
            SDL_Rect r{x, y, 8, 8};
            const bool dark = ((x / 8) + (y / 8)) % 2;
            SDL_FillRect(out, &r, SDL_MapRGB(out->format, dark ? 200 : 230, dark ? 200 : 230, 230));
        }
    SDL_BlitSurface(sized, nullptr, out, nullptr);
    const int rc = IMG_SavePNG(out, argv[3]);
    SDL_FreeSurface(sized);
    SDL_FreeSurface(out);
    return rc == 0 ? 0 : 1;
}
