#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "business_day/autoplay_player.h"
#include "business_day/customers/obj_in_game_person.h"
#include "business_day/sys_in_game.h"
#include "game_rooms.h"
#include "platform/host.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_graphics.h"
#include "progress/banners/notification_requests.h"
#include "state/data_manager.h"

namespace {

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5))];
}

// The evening rush on the headless software renderer at 320 x 480: rain, the night layer over
// the street, the built-in player keeping four grills busy for a full queue, and banners. Every
// picture is rasterised before the clock starts, so first use is not counted as a frame.
struct EveningRush {
    EveningRush() {
        platform::HostConfig config;
        config.assetFolder = SKEWER_ASSET_DIR;
        host = platform::makeHeadlessHost(config);
        const auto folder = std::filesystem::temp_directory_path() / "skewer-bench-busiest";
        std::filesystem::remove_all(folder);
        storage = std::make_unique<platform::Storage>(folder.string());
        rt = std::make_unique<platform::Runtime>(host->graphics(), host->audio(), host->device(),
                                                 *storage, 1);
        registerGameRooms(*rt);
        dataManager& data = ensureDataManager();
        data.upgradeState = {4, 4, 4, 4, 0};
        data.foodSupply = {90, 90, 90, 0, 0, 0, 0, 0, 0};
        data.position = 0;
        data.weather[0][0] = 2;
        setAutoplayRequested(true);
        rt->startRoom("roomInGame");
        // Play on to 19:00 (drawing, so the scene's own layers are made), then raise banners.
        for (int n = 0; n < 20000; ++n) {
            const sysInGame* day = rt->find<sysInGame>();
            if (!day || day->hour >= 19) break;
            step();
        }
        createAchievementAlarm(0, 1);
        createWarningtAlarm(1);
        createAchievementAlarm(1, 2);
        graphics().preloadAll();
        for (int i = 0; i < 10; ++i) step();
    }
    ~EveningRush() { setAutoplayRequested(false); }
    platform::SdlGraphics& graphics() {
        return dynamic_cast<platform::SdlGraphics&>(host->graphics());
    }
    // One frame, update and drawing, as the desktop loop runs it.
    double step() {
        const auto t0 = std::chrono::steady_clock::now();
        platform::FrameInput input = host->collectInput();
        if (auto* player = rt->find<autoplayPlayer>()) player->appendInput(input);
        rt->frame(input, true);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
            .count();
    }

    std::unique_ptr<platform::Host> host;
    std::unique_ptr<platform::Storage> storage;
    std::unique_ptr<platform::Runtime> rt;
};

// The same calls with nothing of the game around them: what raw SDL needs for the frame.
double replay(SDL_Renderer* r, const platform::DrawLog& log) {
    using Kind = platform::DrawRecord::Kind;
    const auto t0 = std::chrono::steady_clock::now();
    for (const platform::DrawRecord& d : log) {
        switch (d.kind) {
            case Kind::Copy:
                SDL_SetTextureColorMod(d.texture, d.color.r, d.color.g, d.color.b);
                SDL_SetTextureAlphaMod(d.texture, d.color.a);
                SDL_SetTextureBlendMode(d.texture, d.blend);
                if (d.flip == SDL_FLIP_NONE)
                    SDL_RenderCopyF(r, d.texture, d.wholeSource ? nullptr : &d.src, &d.dst);
                else
                    SDL_RenderCopyExF(r, d.texture, &d.src, &d.dst, 0, nullptr, d.flip);
                break;
            case Kind::Fill:
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(r, d.color.r, d.color.g, d.color.b, d.color.a);
                SDL_RenderFillRectF(r, &d.dst);
                break;
            case Kind::Target:
                SDL_SetRenderTarget(r, d.texture);
                break;
            case Kind::Clear:
                SDL_SetRenderDrawColor(r, d.color.r, d.color.g, d.color.b, d.color.a);
                SDL_RenderClear(r);
                break;
            case Kind::Clip:
                SDL_RenderSetClipRect(r, d.noClip ? nullptr : &d.clip);
                break;
            case Kind::Present:
                SDL_RenderPresent(r);
                break;
        }
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_BusiestFrame(benchmark::State& state) {
    EveningRush rush;
    std::vector<double> ms;
    std::size_t people = 0;
    for (auto _ : state) {
        ms.push_back(rush.step());
        people = std::max(people, rush.rt->all<objInGamePerson>().size());
    }
    state.counters["p50_ms"] = percentile(ms, 0.5);
    state.counters["p99_ms"] = percentile(ms, 0.99);
    state.counters["max_ms"] = percentile(ms, 1.0);
    state.counters["people"] = static_cast<double>(people);
}
BENCHMARK(BM_BusiestFrame)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

namespace {

// Each frame of the rush, then the same renderer calls replayed raw; the ratio of their totals
// is what the game's own drawing adds (its update, a few microseconds, counts on its side).
void BM_BusiestDrawing(benchmark::State& state) {
    EveningRush rush;
    SDL_Renderer* renderer = rush.graphics().renderer();
    double game = 0, raw = 0;
    for (auto _ : state) {
        platform::DrawLog log;
        rush.graphics().recordNextFrame(&log);
        game += rush.step();
        raw += replay(renderer, log);
    }
    state.counters["game_over_raw"] = game / raw;
    state.counters["game_ms"] = game / static_cast<double>(state.iterations());
    state.counters["raw_ms"] = raw / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BusiestDrawing)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
