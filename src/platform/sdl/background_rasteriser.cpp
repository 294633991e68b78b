#include "platform/sdl/background_rasteriser.h"

namespace platform {

void BackgroundRasteriser::start(int count, Job job, int threads) {
    stop();
    job_ = std::move(job);
    count_ = count;
    states_ = std::make_unique<std::atomic<int>[]>(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) states_[i] = kTodo;
    results_.assign(static_cast<std::size_t>(count), nullptr);
    next_ = 0;
    stopping_ = false;
    for (int t = 0; t < threads; ++t) workers_.emplace_back([this] { work(); });
}

void BackgroundRasteriser::stop() {
    stopping_ = true;
    for (auto& w : workers_) w.join();
    workers_.clear();
    for (auto*& s : results_) {
        if (s) SDL_FreeSurface(s);
        s = nullptr;
    }
    count_ = 0;
}

void BackgroundRasteriser::work() {
    for (int id = next_++; id < count_ && !stopping_; id = next_++) {
        int expected = kTodo;
        if (!states_[id].compare_exchange_strong(expected, kWorking)) continue;
        SDL_Surface* made = job_(id);
        std::lock_guard lock(mutex_);
        expected = kWorking;
        if (states_[id].compare_exchange_strong(expected, kReady)) {
            results_[id] = made;
        } else if (made) {
            SDL_FreeSurface(made);  // the main thread made its own meanwhile
        }
    }
}

SDL_Surface* BackgroundRasteriser::take(int id) {
    if (id < 0 || id >= count_ || states_[id] != kReady) return nullptr;
    std::lock_guard lock(mutex_);
    SDL_Surface* s = results_[id];
    results_[id] = nullptr;
    states_[id] = kTaken;
    return s;
}

void BackgroundRasteriser::claim(int id) {
    if (id < 0 || id >= count_) return;
    std::lock_guard lock(mutex_);
    if (results_[id]) {
        SDL_FreeSurface(results_[id]);
        results_[id] = nullptr;
    }
    states_[id] = kTaken;
}

}  // namespace platform
