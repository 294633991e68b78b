/*
 * Plays whole business days on the headless host and reports how many frames a day takes and how
 * many run per second, once with updates alone and once with drawing. The host and the storage
 * folder serve all the days of one run, while each day gets a runtime of its own. In every frame
 * the built-in player, once it exists, adds its input to the host's before the runtime advances.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "business_day/autoplay_player.h"
#include "business_day/phone/sys_in_game_phone_manager.h"
#include "business_day/sys_in_game.h"
#include "game_rooms.h"
#include "platform/host.h"
#include "platform/runtime.h"
#include "state/data_manager.h"

namespace {

// The frames of one business day played by the built-in player, from the opening fade to the
// report, with every licensed food well stocked and all four grills; the player also answers
// the day's quest offers.
std::uint64_t playOneDay(platform::Host& host, platform::Storage& storage, bool drawing) {
    platform::Runtime rt(host.graphics(), host.audio(), host.device(), storage, 1);
    registerGameRooms(rt);
    dataManager& data = ensureDataManager();
    data.upgradeState = {4, 4, 4, 4, 0};
    data.foodSupply = {60, 60, 60, 0, 0, 0, 0, 0, 0};
    setAutoplayRequested(true);
    rt.startRoom("roomInGame");
    constexpr std::uint64_t kLimit = 20000;
    // The limit ends a day that never reaches its report, which then counts as 20,000 frames.
    while (rt.frameNumber() < kLimit) {
        const sysInGame* day = rt.find<sysInGame>();
        // The phone manager is tested for presence before its flag is read; a missing day object
        // ends the loop as well.
        if (!day || (day->childPhoneManager && day->childPhoneManager->isFinished == 1)) break;
        platform::FrameInput input = host.collectInput();
        if (auto* player = rt.find<autoplayPlayer>()) player->appendInput(input);
        rt.frame(input, drawing);
    }
    // The request is made outside the runtime, so it is withdrawn here by hand.
    setAutoplayRequested(false);
    return rt.frameNumber();
}

void BM_AutoplayedDay(benchmark::State& state) {
    const bool drawing = state.range(0) == 1;
    platform::HostConfig config;
    config.assetFolder = SKEWER_ASSET_DIR;
    auto host = platform::makeHeadlessHost(config);
    const auto folder = std::filesystem::temp_directory_path() / "skewer-bench-day";
    // Emptied once per run and before the storage opens, not between days.
    std::filesystem::remove_all(folder);
    platform::Storage storage(folder.string());
    std::uint64_t frames = 0;
    for (auto _ : state) frames += playOneDay(*host, storage, drawing);
    // Two days of 24,000 frames together in 8 seconds would give 12,000 frames per day and 3,000
    // fps.
    state.counters["frames_per_day"] =
        benchmark::Counter(static_cast<double>(frames) / state.iterations());
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.SetLabel(drawing ? "update+drawing" : "update only");
}
BENCHMARK(BM_AutoplayedDay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
