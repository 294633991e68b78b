#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game_rooms.h"
#include "invariants/record_invariants.h"
#include "platform/host.h"
#include "platform/runtime.h"
#include "state/data_manager.h"

// The real runtime on the headless back end, made once for a whole fuzzing run, with the record
// in it; each input starts from a new game's record.
class FuzzGame {
  public:
    static FuzzGame& get() {
        static FuzzGame game;
        return game;
    }
    dataManager& freshRecord() {
        dataManager& d = ensureDataManager();
        d.setNewGameValues();
        return d;
    }

  private:
    FuzzGame() {
        platform::HostConfig config;
        config.assetFolder = SKEWER_ASSET_DIR;
        host = platform::makeHeadlessHost(config);
        folder =
            std::filesystem::temp_directory_path() / ("skewer-fuzz-" + std::to_string(::getpid()));
        storage = std::make_unique<platform::Storage>(folder.string());
        rt = std::make_unique<platform::Runtime>(host->graphics(), host->audio(), host->device(),
                                                 *storage, 1);
        registerGameRooms(*rt);
        ensureDataManager();
    }
    std::unique_ptr<platform::Host> host;
    std::filesystem::path folder;
    std::unique_ptr<platform::Storage> storage;
    std::unique_ptr<platform::Runtime> rt;
};

// A broken rule is a finding: say which and stop, so that libFuzzer keeps the input.
inline void requireRecordRules(dataManager& d, const char* after) {
    const auto broken = brokenRecordRules(d);
    if (broken.empty()) return;
    for (const std::string& rule : broken)
        std::fprintf(stderr, "after %s: %s\n", after, rule.c_str());
    std::abort();
}

inline void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}
