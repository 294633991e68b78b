/*
 * Runs the program from command line to exit code. The parsed options shape a host, windowed or
 * headless, and the runtime is built on its graphics, audio and device together with the storage
 * and a seed. Rooms are registered before one is started, then frames are stepped until the step
 * reports the end. A screenshot and a state dump are written last, if asked for.
 */
#include <cstdio>
#include <fstream>
#include <random>

#include "business_day/autoplay_player.h"
#include "command_line.h"
#include "frame_step.h"
#include "game_rooms.h"
#include "platform/asset_location.h"
#include "platform/cache_files.h"
#include "platform/host.h"
#include "platform/input_script.h"
#include "platform/quit_signals.h"
#include "platform/runtime.h"
#include "platform/sound_cache.h"
#include "state/data_manager.h"
#include "state_dump.h"

int main(int argc, char** argv) {
    CommandLine cl;
    std::string error;
    // Exit code 2 marks a request that cannot be honoured, such as bad arguments, an unloadable
    // script or an unknown room; 1 marks a host or output failure.
    if (!parseCommandLine(argc, argv, &cl, &error)) {
        std::fprintf(stderr, "skewer-road: %s\n", error.c_str());
        return 2;
    }
    if (cl.help) {
        std::fputs(commandLineHelp(), stdout);
        return 0;
    }
    platform::catchQuitSignals();
    platform::InputScript script;
    if (!cl.inputFile.empty() && !script.load(cl.inputFile, &error)) {
        std::fprintf(stderr, "skewer-road: %s\n", error.c_str());
        return 2;
    }

    const std::string dataFolder =
        cl.dataDir.empty() ? platform::Storage::defaultFolder() : cl.dataDir;
    platform::HostConfig config;
    config.dataFolder = dataFolder;
    config.assetFolder = platform::defaultAssetFolder();
    config.languageCode = cl.systemLanguage;
    if (cl.androidPlatform) config.platform = platform::PlatformType::Android;
    // The height is taken only along with a positive width; otherwise both keep the HostConfig
    // defaults.
    if (cl.displayWidth > 0) {
        config.displayWidth = cl.displayWidth;
        config.displayHeight = cl.displayHeight;
    }
    config.density = cl.density;
    config.soundCacheFolder = platform::SoundCache::defaultFolder();
    config.pictureCacheFolder = platform::cacheFolder("pictures");
    auto host = cl.headless ? platform::makeHeadlessHost(config) : platform::makeWindowHost(config);
    if (!host->ok()) {
        std::fprintf(stderr, "skewer-road: cannot start: %s\n", host->error().c_str());
        host->showStartFailure("Skewer Road cannot start:\n" + host->error());
        return 1;
    }
    // A given seed is used as it is, even 0; without one a random seed is drawn. The state dump
    // below receives it too.
    const std::uint64_t seed = cl.seed ? *cl.seed : std::random_device{}();
    platform::Storage storage(dataFolder);
    // Built from the storage and parts of the host, which are declared earlier and so destroyed
    // later.
    platform::Runtime rt(host->graphics(), host->audio(), host->device(), storage, seed);
    registerGameRooms(rt);
    setAutoplayRequested(cl.autoplay);

    std::string room = "roomSplash";
    if (!cl.room.empty()) {
        if (!rt.hasRoom(cl.room)) {
            std::fprintf(stderr, "skewer-road: no room named %s\n", cl.room.c_str());
            return 2;
        }
        // As the title screen would: the record made and both files read into it.
        ensureDataManager();
        room = cl.room;
    }
    // Or-ing keeps a flag that is already set when the option is absent.
    if (dataManager* data = findDataManager())
        data->devKeysEnabled = data->devKeysEnabled || cl.devKeys;
    rt.startRoom(room);

    FrameStep step(
        *host, rt, script,
        {.frames = cl.frames, .wantScreenshot = !cl.screenshotFile.empty(), .devKeys = cl.devKeys});
    while (step.run()) host->pace();

    int rc = 0;
    if (!cl.screenshotFile.empty() && !host->graphics().screenshot(cl.screenshotFile)) {
        std::fprintf(stderr, "skewer-road: cannot write screenshot %s\n",
                     cl.screenshotFile.c_str());
        rc = 1;
    }
    if (!cl.dumpStateFile.empty()) {
        std::ofstream out(cl.dumpStateFile, std::ios::binary);
        out << stateDumpText(rt, seed);
        // Tested after the write, so a file that could not be opened is reported here as well.
        if (!out) {
            std::fprintf(stderr, "skewer-road: cannot write %s\n", cl.dumpStateFile.c_str());
            rc = 1;
        }
    }
    return rc;
}
