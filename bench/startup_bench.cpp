#include <benchmark/benchmark.h>

#include <filesystem>

#include "game_rooms.h"
#include "platform/host.h"
#include "platform/runtime.h"

namespace {

// From nothing to the first drawn frame of the splash: host, sprites, runtime, one frame.
void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        platform::HostConfig config;
        config.assetFolder = SKEWER_ASSET_DIR;
        auto host = platform::makeHeadlessHost(config);
        platform::Storage storage(
            (std::filesystem::temp_directory_path() / "skewer-bench").string());
        platform::Runtime rt(host->graphics(), host->audio(), host->device(), storage, 1);
        registerGameRooms(rt);
        rt.startRoom("roomSplash");
        host->collectInput();
        rt.frame({}, true);
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
