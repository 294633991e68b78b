#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "headless_fixture.h"

// A seeded player that knows nothing of the game: it presses, drags and lifts anywhere, presses
// the back key, asks the window to close, types text and presses the development keys, all
// through the real input path, and checks the record's rules after every frame. It starts in
// every room in turn and starts a room again when the game ends itself.
class Monkey {
  public:
    struct Report {
        std::uint64_t frames = 0;
        std::uint64_t roomStarts = 0;
        std::vector<std::string> roomsSeen;
        std::string broken;  // the first broken rule, with where and when; empty when none
    };

    explicit Monkey(std::uint64_t seed);
    // Runs until `frames` frames have passed or a rule breaks; every room gets an equal share of
    // fresh starts. Drawing runs every drawEvery-th frame, so that the screens are drawn too.
    Report run(std::uint64_t frames, std::uint64_t framesPerStart = 20000, int drawEvery = 16);

  private:
    platform::FrameInput nextInput();
    void startRoom(const std::string& room);

    HeadlessGame game_;
    std::mt19937_64 rng_;
    bool held_ = false;
    double x_ = 0, y_ = 0;
    Report report_;
};
