/*
 * Times single frames on the headless host, for a business day nobody plays and for the splash.
 * Both benchmarks build host, storage and runtime through one fixture before their timed loops,
 * then hand the runtime an empty input in each frame. Throughput is reported by both, peak memory
 * by the business day alone.
 */
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>

#include "game_rooms.h"
#include "platform/host.h"
#include "platform/runtime.h"
#include "state/data_manager.h"

namespace {

struct HeadlessRun {
    HeadlessRun() {
        platform::HostConfig config;
        config.assetFolder = SKEWER_ASSET_DIR;
        host = platform::makeHeadlessHost(config);
        storage = std::make_unique<platform::Storage>(
            (std::filesystem::temp_directory_path() / "skewer-bench-frames").string());
        rt = std::make_unique<platform::Runtime>(host->graphics(), host->audio(), host->device(),
                                                 *storage, 1);
        registerGameRooms(*rt);
    }
    // Members are destroyed in reverse order, so the runtime goes before the storage and the host
    // it was built on. Keep this order.
    std::unique_ptr<platform::Host> host;
    std::unique_ptr<platform::Storage> storage;
    std::unique_ptr<platform::Runtime> rt;
};

// Linux gives ru_maxrss in KiB, so 51,200 becomes 50 MiB. It is the high-water mark of the whole
// process, including benchmarks that ran earlier.
double peakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Frames of an untouched business day, the clock and scene running; argument 1 draws them too.
void BM_BusinessDayFrames(benchmark::State& state) {
    HeadlessRun run;
    ensureDataManager();
    run.rt->startRoom("roomInGame");
    const bool drawing = state.range(0) != 0;
    for (auto _ : state) {
        // The collected input is dropped: its cost is measured, but the game sees none of it.
        run.host->collectInput();
        run.rt->frame({}, drawing);
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["peak_MiB"] = peakMemoryMiB();
}
BENCHMARK(BM_BusinessDayFrames)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The splash, drawn every frame: the cost of one full-screen picture.
void BM_SplashFrames(benchmark::State& state) {
    HeadlessRun run;
    for (auto _ : state) {
        state.PauseTiming();
        // Starts the splash for the first frame and again whenever the game has moved on, with the
        // clock stopped so that starting the room is not counted.
        if (run.rt->roomName() != "roomSplash") run.rt->startRoom("roomSplash");
        state.ResumeTiming();
        run.host->collectInput();
        run.rt->frame({}, true);
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SplashFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
