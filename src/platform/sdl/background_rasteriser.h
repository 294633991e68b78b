#pragma once

#include <SDL.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// Rasterises pictures on worker threads while the game already runs, so start-up shows its first
// frame at once and later rooms find their pictures ready. The main thread takes finished
// surfaces (and turns them into textures), or makes one itself when it cannot wait.
class BackgroundRasteriser {
  public:
    using Job = std::function<SDL_Surface*(int id)>;

    ~BackgroundRasteriser() { stop(); }

    // Starts on ids 0 to count - 1 in order; stops any earlier run first.
    void start(int count, Job job, int threads);
    void stop();
    // A finished surface for this id (the caller owns it), or null when none is ready.
    SDL_Surface* take(int id);
    // The caller makes this id itself; a worker busy with it throws its result away.
    void claim(int id);
    bool running() const { return !workers_.empty(); }

  private:
    enum State : int { kTodo, kWorking, kReady, kTaken };
    void work();

    Job job_;
    std::unique_ptr<std::atomic<int>[]> states_;
    std::vector<SDL_Surface*> results_;
    std::mutex mutex_;
    std::atomic<int> next_{0};
    std::atomic<bool> stopping_{false};
    int count_ = 0;
    std::vector<std::thread> workers_;
};

}  // namespace platform
