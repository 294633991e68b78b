#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "business_day/autoplay_player.h"
#include "business_day/obj_in_game_person.h"
#include "business_day/sys_in_game.h"
#include "game_rooms.h"
#include "platform/host.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_graphics.h"
#include "progress/notification_requests.h"
#include "state/data_manager.h"

namespace {

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5))];
}

// The evening rush on the headless software renderer at 320 x 480: rain, the night layer over
// the street, the built-in player keeping four grills busy for a full queue, and banners. Every
// picture is rasterised before the clock starts, so first use is not counted as a frame.
void BM_BusiestFrame(benchmark::State& state) {
    platform::HostConfig config;
    config.assetFolder = SKEWER_ASSET_DIR;
    auto host = platform::makeHeadlessHost(config);
    const auto folder = std::filesystem::temp_directory_path() / "skewer-bench-busiest";
    std::filesystem::remove_all(folder);
    platform::Storage storage(folder.string());
    platform::Runtime rt(host->graphics(), host->audio(), host->device(), storage, 1);
    registerGameRooms(rt);
    dataManager& data = ensureDataManager();
    data.upgradeState = {4, 4, 4, 4, 0};
    data.foodSupply = {90, 90, 90, 0, 0, 0, 0, 0, 0};
    data.position = 0;
    data.weather[0][0] = 2;
    setAutoplayRequested(true);
    rt.startRoom("roomInGame");
    auto step = [&] {
        platform::FrameInput input = host->collectInput();
        if (auto* player = rt.find<autoplayPlayer>()) player->appendInput(input);
        rt.frame(input, true);
    };
    // Play on to 19:00 (drawing, so the scene's own layers are made), then fill the banners.
    for (int n = 0; n < 20000; ++n) {
        const sysInGame* day = rt.find<sysInGame>();
        if (!day || day->hour >= 19) break;
        step();
    }
    createAchievementAlarm(0, 1);
    createWarningtAlarm(1);
    createAchievementAlarm(1, 2);
    dynamic_cast<platform::SdlGraphics&>(host->graphics()).preloadAll();
    for (int i = 0; i < 10; ++i) step();

    std::vector<double> ms;
    std::size_t people = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        step();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
        people = std::max(people, rt.all<objInGamePerson>().size());
    }
    setAutoplayRequested(false);
    state.counters["p50_ms"] = percentile(ms, 0.5);
    state.counters["p99_ms"] = percentile(ms, 0.99);
    state.counters["max_ms"] = percentile(ms, 1.0);
    state.counters["people"] = static_cast<double>(people);
}
BENCHMARK(BM_BusiestFrame)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
