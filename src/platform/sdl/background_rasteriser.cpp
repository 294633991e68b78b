/*
 * Makes pictures on worker threads and hands them to the main thread by id. Each id goes from
 * kTodo through kWorking and kReady to kTaken, and claim() can cut this short. Workers share
 * ownership of their Run, so start() can abandon one without waiting for its jobs.
 */
#include "platform/sdl/background_rasteriser.h"

#include <chrono>

namespace platform {

BackgroundRasteriser::Run::~Run() {
    // Frees the pictures nobody took, once the last owner of the run lets go.
    for (SDL_Surface* s : results)
        if (s) SDL_FreeSurface(s);
}

BackgroundRasteriser::~BackgroundRasteriser() {
    // Both calls are needed: destroying a std::thread that was not joined would terminate the
    // program.
    stop(true);
    joinFinished(true);
}

void BackgroundRasteriser::start(int count, Job job, int threads) {
    stop(false);
    joinFinished(false);
    run_ = std::make_shared<Run>();
    run_->job = std::move(job);
    run_->count = count;
    run_->states = std::make_unique<std::atomic<int>[]>(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) run_->states[i] = kTodo;
    run_->results.assign(static_cast<std::size_t>(count), nullptr);
    live_ = std::make_shared<std::atomic<int>>(threads);
    for (int t = 0; t < threads; ++t)
        workers_.emplace_back([run = run_, live = live_] {
            work(run);
            // The worker's last act, so at zero joinFinished() can join without a real wait.
            --*live;
        });
}

void BackgroundRasteriser::stop(bool wait) {
    if (run_) run_->stopping = true;
    if (wait) {
        for (auto& w : workers_) w.join();
    } else if (!workers_.empty()) {
        // The old threads finish their current job on their own and are joined later.
        retired_.emplace_back(live_, std::move(workers_));
    }
    workers_.clear();
    run_.reset();
}

void BackgroundRasteriser::joinFinished(bool all) {
    std::erase_if(retired_, [&](auto& entry) {
        if (!all && *entry.first > 0) return false;
        for (auto& w : entry.second) w.join();
        return true;
    });
}

void BackgroundRasteriser::work(const std::shared_ptr<Run>& run) {
    for (int id = run->next++; id < run->count && !run->stopping; id = run->next++) {
        int expected = kTodo;
        // Fails when claim() took the id first, and the job is then skipped.
        if (!run->states[id].compare_exchange_strong(expected, kWorking)) continue;
        SDL_Surface* made = run->job(id);
        // Finished pictures wait for the main thread a few a frame; the workers keep only a few
        // of them ahead, so the waiting surfaces never add up to the whole set in memory.
        while (made && run->waiting >= kMostWaiting && !run->stopping)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::lock_guard lock(run->mutex);
        expected = kWorking;
        if (run->states[id].compare_exchange_strong(expected, kReady)) {
            run->results[id] = made;
            if (made) ++run->waiting;
        } else if (made) {
            SDL_FreeSurface(made);  // the main thread made its own meanwhile
        }
    }
}

bool BackgroundRasteriser::ready(int id) const {
    return run_ && id >= 0 && id < run_->count && run_->states[id] == kReady;
}

// The caller owns the surface. Null means either not ready or that the job made nothing; ready()
// beforehand tells them apart.
SDL_Surface* BackgroundRasteriser::take(int id) {
    if (!ready(id)) return nullptr;
    std::lock_guard lock(run_->mutex);
    SDL_Surface* s = run_->results[id];
    run_->results[id] = nullptr;
    run_->states[id] = kTaken;
    if (s) --run_->waiting;
    return s;
}

void BackgroundRasteriser::claim(int id) {
    if (!run_ || id < 0 || id >= run_->count) return;
    std::lock_guard lock(run_->mutex);
    if (run_->results[id]) {
        SDL_FreeSurface(run_->results[id]);
        run_->results[id] = nullptr;
        --run_->waiting;
    }
    // A worker still busy with this id finds the state changed and frees its own result.
    run_->states[id] = kTaken;
}

}  // namespace platform
