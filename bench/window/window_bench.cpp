// Timed runs of the real game in a window (run it under Xvfb from scripts/bench.sh):
//   idle ROOM SECONDS   CPU share of one core while ROOM sits untouched
//   resize SECONDS      frame times while the window is resized every frame
//   day                 frame times and peak memory over an autoplayed business day
// Each prints "name value" lines that the bench script reads.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "business_day/autoplay_player.h"
#include "business_day/phone/sys_in_game_phone_manager.h"
#include "business_day/sys_in_game.h"
#include "game_rooms.h"
#include "platform/asset_location.h"
#include "platform/host.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_graphics.h"
#include "platform/sound_cache.h"
#include "platform/window_placement.h"
#include "state/data_manager.h"

namespace {

using Clock = std::chrono::steady_clock;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto k = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(k, v.size() - 1)];
}

struct WindowGame {
    WindowGame() {
        folder = std::filesystem::temp_directory_path() /
                 ("skewer-window-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        storage = std::make_unique<platform::Storage>(folder.string());
        // The raw programs' window size, so that the figures compare like with like.
        storage->writeAtomic(platform::kWindowPlacementFile,
                             platform::windowPlacementText({0, 0, 320, 480}));
        platform::HostConfig config;
        config.assetFolder = platform::defaultAssetFolder();
        config.soundCacheFolder = platform::SoundCache::defaultFolder();
        config.dataFolder = folder.string();
        host = platform::makeWindowHost(config);
        rt = std::make_unique<platform::Runtime>(host->graphics(), host->audio(), host->device(),
                                                 *storage, 1);
        registerGameRooms(*rt);
    }
    ~WindowGame() {
        rt.reset();
        std::filesystem::remove_all(folder);
    }
    // One turn of the desktop loop; returns the time the frame took before its wait.
    double frame() {
        const Clock::time_point t0 = Clock::now();
        platform::FrameInput input = host->collectInput();
        if (auto* player = rt->find<autoplayPlayer>()) player->appendInput(input);
        rt->frame(input);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        host->pace();
        return ms;
    }
    void runFor(double seconds) {
        const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                         std::chrono::duration<double>(seconds));
        while (Clock::now() < end) frame();
    }

    std::unique_ptr<platform::Host> host;
    std::filesystem::path folder;
    std::unique_ptr<platform::Storage> storage;
    std::unique_ptr<platform::Runtime> rt;
};

int idle(const std::string& room, double seconds) {
    WindowGame game;
    if (!game.host->ok() || !game.rt->hasRoom(room)) return 1;
    ensureDataManager();
    game.rt->startRoom(room);
    game.runFor(3);  // start-up rasterising is over before the count begins
    const double cpu0 = cpuSeconds();
    const Clock::time_point t0 = Clock::now();
    game.runFor(seconds);
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    std::printf("cpu_percent %.2f\npeak_MiB %.1f\n", 100.0 * (cpuSeconds() - cpu0) / wall,
                peakMiB());
    return 0;
}

int resize(double seconds) {
    WindowGame game;
    if (!game.host->ok()) return 1;
    ensureDataManager();
    game.rt->startRoom("roomMain");
    game.runFor(3);
    std::vector<double> frames;
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(seconds));
    for (int n = 0; Clock::now() < end; ++n) {
        // A drag that grows and shrinks the window by a few pixels every frame.
        const int step = n % 120 < 60 ? n % 60 : 60 - n % 60;
        game.host->device().setWindowSize(320 + 4 * step, 480 + 6 * step);
        frames.push_back(game.frame());
    }
    // The drag has ended: the sharp pictures for the final size arrive in the second after it.
    std::vector<double> after;
    const Clock::time_point settled = Clock::now() + std::chrono::seconds(1);
    while (Clock::now() < settled) after.push_back(game.frame());
    auto& g = dynamic_cast<platform::SdlGraphics&>(game.host->graphics());
    std::printf(
        "resize_frames %zu\nresize_frame_p50_ms %.3f\nresize_frame_max_ms %.3f\n"
        "after_resize_frame_max_ms %.3f\nsharp_after_resize %d\n",
        frames.size(), percentile(frames, 0.5), percentile(frames, 1.0), percentile(after, 1.0),
        g.texturePixelsPerUnit() == g.pixelsPerUnit() ? 1 : 0);
    return 0;
}

int day() {
    WindowGame game;
    if (!game.host->ok()) return 1;
    dataManager& data = ensureDataManager();
    data.upgradeState = {4, 4, 4, 4, 0};
    data.foodSupply = {60, 60, 60, 0, 0, 0, 0, 0, 0};
    setAutoplayRequested(true);
    game.rt->startRoom("roomInGame");
    std::vector<double> frames;
    while (game.rt->frameNumber() < 20000) {
        const sysInGame* d = game.rt->find<sysInGame>();
        if (!d || (d->childPhoneManager && d->childPhoneManager->isFinished == 1)) break;
        const int hour = d->hour, minute = d->minute;
        frames.push_back(game.frame());
        // Frames that could be seen to stutter are named, to find what they waited for.
        if (frames.back() > 33)
            std::fprintf(stderr, "slow frame %zu at %02d:%02d: %.1f ms\n", frames.size(), hour,
                         minute, frames.back());
    }
    std::printf(
        "day_frames %zu\nday_frame_p50_ms %.3f\nday_frame_p99_ms %.3f\n"
        "day_frame_max_ms %.3f\npeak_MiB %.1f\n",
        frames.size(), percentile(frames, 0.5), percentile(frames, 0.99), percentile(frames, 1.0),
        peakMiB());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "idle" && argc > 3) return idle(argv[2], std::atof(argv[3]));
    if (mode == "resize" && argc > 2) return resize(std::atof(argv[2]));
    if (mode == "day") return day();
    std::fprintf(stderr, "usage: %s idle ROOM SECONDS | resize SECONDS | day\n", argv[0]);
    return 2;
}
