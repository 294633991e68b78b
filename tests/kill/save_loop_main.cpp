// The child of the kill test: saves the game and the settings in a loop, round after round,
// until it is killed. It goes on from the round the save on disk holds.
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "game_rooms.h"
#include "kill/save_generations.h"
#include "platform/host.h"
#include "platform/runtime.h"
#include "state/save_files.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: skewer-save-loop <folder>\n");
        return 2;
    }
    platform::HostConfig config;
    config.assetFolder = SKEWER_ASSET_DIR;
    const std::unique_ptr<platform::Host> host = platform::makeHeadlessHost(config);
    platform::Storage storage(argv[1]);
    platform::Runtime rt(host->graphics(), host->audio(), host->device(), storage, 1);
    registerGameRooms(rt);
    dataManager& data = ensureDataManager();
    int k = loadDataManagerIni() == 0 ? data.currency : 0;
    // The test kills only once the loop runs, so that every kill lands among the writes.
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (;;) {
        fillRecordFor(data, ++k);
        if (!saveDataManagerIni() || !saveSettingManagerIni()) return 1;
    }
}
