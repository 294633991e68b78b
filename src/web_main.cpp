// The browser's entry: the same game and command line as the desktop, driven by the page's
// animation-frame callback instead of a loop of our own.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

#include "business_day/autoplay_player.h"
#include "command_line.h"
#include "frame_step.h"
#include "game_rooms.h"
#include "platform/asset_location.h"
#include "platform/input_script.h"
#include "platform/runtime.h"
#include "platform/web/glue.h"
#include "platform/web/web_host.h"
#include "state/data_manager.h"
#include "state_dump.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
// Animation frames arrive with a little jitter; a frame this early still counts as due, so a
// 60 Hz screen runs exactly one game frame per animation frame.
constexpr double kEarlyMs = 2.0;

struct Game {
    CommandLine cl;
    platform::InputScript script;
    std::unique_ptr<platform::WebHost> host;
    std::unique_ptr<platform::Storage> storage;
    std::unique_ptr<platform::Runtime> rt;
    std::unique_ptr<FrameStep> step;
    std::uint64_t seed = 0;
    double lastMs = -1, owedMs = 0;
    bool running = false;
};

Game* game = nullptr;

void finish() {
    game->running = false;
    skw_finished(stateDumpText(*game->rt, game->seed).c_str());
}

}  // namespace

extern "C" {

// Runs the game frames that are due at this animation-frame time, at most `mostFrames` of them:
// after a stall (a hidden tab, a slow phone) the game slows down rather than spiralling.
// Answers 0 once the game has ended.
EMSCRIPTEN_KEEPALIVE int skw_frame(double nowMs, int mostFrames) {
    if (!game || !game->running) return 0;
    if (game->lastMs < 0) game->lastMs = nowMs - kFrameMs;
    game->owedMs = std::min(game->owedMs + (nowMs - game->lastMs), mostFrames * kFrameMs);
    game->lastMs = nowMs;
    const int due = static_cast<int>((game->owedMs + kEarlyMs) / kFrameMs);
    for (int i = 0; i < due && game->running; ++i) {
        game->owedMs -= kFrameMs;
        // Only the last of several due frames reaches the screen.
        game->host->setFrameShown(i == due - 1);
        if (!game->step->run()) finish();
    }
    game->host->idleWork();
    return game->running ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void skw_touch(int phase, double canvasX, double canvasY) {
    if (game) game->host->pushTouch(static_cast<platform::TouchPhase>(phase), canvasX, canvasY);
}

EMSCRIPTEN_KEEPALIVE void skw_key(const char* name) {
    platform::Key key;
    if (game && platform::keyFromName(name, &key)) game->host->pushKey(key);
}

EMSCRIPTEN_KEEPALIVE void skw_text(const char* utf8) {
    if (game) game->host->pushText(utf8);
}

// The state as the desktop's --dump-state writes it, for the page's tests.
EMSCRIPTEN_KEEPALIVE const char* skw_state() {
    static std::string text;
    text = game && game->rt ? stateDumpText(*game->rt, game->seed) : std::string();
    return text.c_str();
}
}

int main(int argc, char** argv) {
    game = new Game;
    std::string error;
    if (!parseCommandLine(argc, argv, &game->cl, &error) ||
        (!game->cl.inputFile.empty() && !game->script.load(game->cl.inputFile, &error))) {
        std::fprintf(stderr, "skewer-road: %s\n", error.c_str());
        return 2;
    }
    const CommandLine& cl = game->cl;
    platform::HostConfig config;
    config.assetFolder = platform::defaultAssetFolder();
    game->host = platform::makeWebHost(config);
    if (!game->host->ok()) {
        std::fprintf(stderr, "skewer-road: cannot start: %s\n", game->host->error().c_str());
        return 1;
    }
    game->seed = cl.seed ? *cl.seed : std::random_device{}();
    game->storage = std::make_unique<platform::Storage>(platform::Storage::defaultFolder());
    game->rt =
        std::make_unique<platform::Runtime>(game->host->graphics(), game->host->audio(),
                                            game->host->device(), *game->storage, game->seed);
    registerGameRooms(*game->rt);
    setAutoplayRequested(cl.autoplay);
    std::string room = "roomSplash";
    if (!cl.room.empty() && game->rt->hasRoom(cl.room)) {
        ensureDataManager();
        room = cl.room;
    }
    if (dataManager* data = findDataManager())
        data->devKeysEnabled = data->devKeysEnabled || cl.devKeys;
    game->rt->startRoom(room);
    game->step = std::make_unique<FrameStep>(
        *game->host, *game->rt, game->script,
        FrameStep::Options{.frames = cl.frames, .wantScreenshot = false, .devKeys = cl.devKeys});
    game->running = true;
    return 0;
}
