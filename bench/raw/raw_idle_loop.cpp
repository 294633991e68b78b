// The least a 60 fps window needs: clear, present, wait for the next deadline. The game's idle
// CPU and its peak memory in a window are measured against this. Its pacing is what a typical
// hand-written loop does: sleep to 2 ms before each deadline, then spin on the clock; no vsync.
// Usage: raw-idle-loop SECONDS; prints the CPU share of one core after a second's warm-up.
#include <SDL.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("raw idle loop", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 320, 480, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) return 1;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 start = SDL_GetPerformanceCounter();
    auto nowMs = [&] { return (SDL_GetPerformanceCounter() - start) * 1000.0 / frequency; };
    const double warmUpMs = 1000, endMs = warmUpMs + seconds * 1000;
    double deadline = 0, cpuAtWarm = -1, wallAtWarm = 0;
    for (bool quit = false; !quit && nowMs() < endMs;) {
        if (cpuAtWarm < 0 && nowMs() >= warmUpMs) {
            cpuAtWarm = cpuSeconds();
            wallAtWarm = nowMs();
        }
        SDL_Event e;
        while (SDL_PollEvent(&e)) quit = quit || e.type == SDL_QUIT;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        deadline += 1000.0 / 60.0;
        const double left = deadline - nowMs();
        if (left > 2) SDL_Delay(static_cast<Uint32>(left - 2));
        while (nowMs() < deadline) {
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("cpu_percent %.2f\npeak_MiB %.1f\n",
                100.0 * (cpuSeconds() - cpuAtWarm) / ((nowMs() - wallAtWarm) / 1000.0),
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
