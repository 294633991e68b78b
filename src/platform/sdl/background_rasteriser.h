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

    ~BackgroundRasteriser();

    // Starts on ids 0 to count - 1 in order. An earlier run is told to stop and left to finish
    // its current pictures on its own, so starting never waits for it.
    void start(int count, Job job, int threads);
    // Stops the current run; waits for its workers only when asked to.
    void stop(bool wait = true);
    // A finished surface for this id (the caller owns it), or null when none is ready.
    SDL_Surface* take(int id);
    // The caller makes this id itself; a worker busy with it throws its result away.
    void claim(int id);
    bool running() const { return run_ != nullptr; }
    // A worker has finished this id and nobody has taken it yet (the result may be null).
    bool ready(int id) const;

  private:
    enum State : int { kTodo, kWorking, kReady, kTaken };
    static constexpr int kMostWaiting = 6;
    // One run's own state, shared with its workers so that a stopped run can end by itself.
    struct Run {
        Job job;
        int count = 0;
        std::unique_ptr<std::atomic<int>[]> states;
        std::vector<SDL_Surface*> results;
        std::mutex mutex;
        std::atomic<int> next{0};
        std::atomic<bool> stopping{false};
        std::atomic<int> waiting{0};  // finished surfaces not yet taken
        ~Run();
    };
    static void work(const std::shared_ptr<Run>& run);
    void joinFinished(bool all);

    std::shared_ptr<Run> run_;
    std::vector<std::thread> workers_;
    // Workers of stopped runs, joined once they are done (at the latest on destruction).
    std::vector<std::pair<std::shared_ptr<std::atomic<int>>, std::vector<std::thread>>> retired_;
    std::shared_ptr<std::atomic<int>> live_;
};

}  // namespace platform
