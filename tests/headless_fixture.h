/*
 * Gives a test a whole game to drive frame by frame. The constructor builds the host, the storage
 * and the runtime in that order and registers the rooms but starts none, so a test calls startRoom
 * itself. Input goes in through frame, which the run and tap helpers also use; press, release and
 * key only build the input for one frame.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "game_rooms.h"
#include "platform/headless/headless_device.h"
#include "platform/host.h"
#include "platform/runtime.h"

// The real runtime on the headless back end, with a fresh private folder per test.
class HeadlessGame {
  public:
    explicit HeadlessGame(std::uint64_t seed = 7, std::string language = "en") {
        platform::HostConfig config;
        config.assetFolder = SKEWER_ASSET_DIR;
        config.languageCode = std::move(language);
        host = platform::makeHeadlessHost(config);
        static int counter = 0;
        // The process id keeps test programs running side by side apart, and the counter keeps
        // games within one program apart: skewer-test-4321-0, then skewer-test-4321-1.
        folder = std::filesystem::temp_directory_path() /
                 ("skewer-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // An earlier process with the same id may have left this folder behind.
        std::filesystem::remove_all(folder);
        storage = std::make_unique<platform::Storage>(folder.string());
        rt = std::make_unique<platform::Runtime>(host->graphics(), host->audio(), host->device(),
                                                 *storage, seed);
        registerGameRooms(*rt);
    }
    ~HeadlessGame() {
        // The runtime was handed the storage by reference, so it ends first, before the folder is
        // deleted.
        rt.reset();
        std::filesystem::remove_all(folder);
    }

    platform::HeadlessDevice& device() {
        return dynamic_cast<platform::HeadlessDevice&>(host->device());
    }

    // Runs frames with no input; drawing is off unless asked, to keep long runs quick.
    void run(int frames, bool drawing = false) {
        for (int i = 0; i < frames; ++i) frame({}, drawing);
    }
    // Runs frames until the room has faded in and takes touches and the back key again.
    void runUntilInputTaken(int limit = 120) {
        // Stops after limit frames without failing, even if input is still held.
        for (int i = 0; i < limit && rt->inputHeld(); ++i) frame();
    }
    void frame(const platform::FrameInput& input = {}, bool drawing = false) {
        host->collectInput();
        rt->frame(input, drawing);
    }
    void tap(double x, double y) {
        // Press and release take a frame each, so a tap moves the game on by two.
        frame(press(x, y));
        frame(release(x, y));
    }
    static platform::FrameInput press(double x, double y) {
        platform::FrameInput in;
        in.touches.push_back({platform::TouchPhase::Down, x, y});
        return in;
    }
    static platform::FrameInput release(double x, double y) {
        platform::FrameInput in;
        in.touches.push_back({platform::TouchPhase::Up, x, y});
        return in;
    }
    static platform::FrameInput key(platform::Key k) {
        platform::FrameInput in;
        in.keys.push_back(k);
        return in;
    }

    std::unique_ptr<platform::Host> host;
    std::filesystem::path folder;
    std::unique_ptr<platform::Storage> storage;
    std::unique_ptr<platform::Runtime> rt;
};
