#include "monkey/monkey.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "front_end/room_names.h"
#include "invariants/record_invariants.h"
#include "state/data_manager.h"

namespace {

constexpr std::array<const char*, 7> kRooms = {kRoomSplash,        kRoomIntro,        kRoomNewGame,
                                               kRoomTutorialStory, kRoomTutorialMain, kRoomMain,
                                               kRoomInGame};

constexpr std::array<platform::Key, 17> kKeys = {
    platform::Key::Back,   platform::Key::Enter,  platform::Key::Space,  platform::Key::Left,
    platform::Key::Right,  platform::Key::Up,     platform::Key::Down,   platform::Key::Digit0,
    platform::Key::Digit1, platform::Key::Digit2, platform::Key::Digit3, platform::Key::Digit4,
    platform::Key::Digit5, platform::Key::Digit6, platform::Key::Digit7, platform::Key::Digit8,
    platform::Key::Digit9};

constexpr std::array<const char*, 5> kTexts = {"a", "Kim", "김", "치", " "};

}  // namespace

Monkey::Monkey(std::uint64_t seed) : game_(seed), rng_(seed) {}

void Monkey::startRoom(const std::string& room) {
    game_.device().ended = false;
    held_ = false;
    // As the program does for a room named on its command line: the record made and its files
    // read first; the development keys on.
    ensureDataManager().devKeysEnabled = true;
    game_.rt->startRoom(room);
    ++report_.roomStarts;
    if (std::find(report_.roomsSeen.begin(), report_.roomsSeen.end(), room) ==
        report_.roomsSeen.end())
        report_.roomsSeen.push_back(room);
}

platform::FrameInput Monkey::nextInput() {
    platform::FrameInput in;
    std::uniform_real_distribution<double> unit(0, 1);
    const double w = game_.rt->roomWidth(), h = game_.rt->roomHeight();
    auto roll = [&](double chance) { return unit(rng_) < chance; };
    if (!held_ && roll(0.08)) {
        // Mostly on the screen, now and then just off its edges.
        x_ = unit(rng_) * (w + 8) - 4;
        y_ = unit(rng_) * (h + 8) - 4;
        in.touches.push_back({platform::TouchPhase::Down, x_, y_});
        held_ = true;
    } else if (held_) {
        if (roll(0.3)) {
            x_ = std::clamp(x_ + (unit(rng_) - 0.5) * 30, -4.0, w + 4);
            y_ = std::clamp(y_ + (unit(rng_) - 0.5) * 30, -4.0, h + 4);
            in.touches.push_back({platform::TouchPhase::Move, x_, y_});
        }
        if (roll(0.25)) {
            in.touches.push_back({platform::TouchPhase::Up, x_, y_});
            held_ = false;
        }
    }
    if (roll(0.004)) in.keys.push_back(platform::Key::Back);
    if (roll(0.003)) in.keys.push_back(kKeys[rng_() % kKeys.size()]);
    if (roll(0.002)) in.texts.push_back(kTexts[rng_() % kTexts.size()]);
    if (roll(0.0005)) in.closeRequested = true;
    return in;
}

Monkey::Report Monkey::run(std::uint64_t frames, std::uint64_t framesPerStart, int drawEvery) {
    std::size_t next = 0;
    std::uint64_t sinceStart = 0;
    startRoom(kRooms[next++ % kRooms.size()]);
    for (std::uint64_t f = 0; f < frames; ++f) {
        // A fresh start in the next room when this one has had its share, or when the game
        // ended itself (an answered exit question).
        if (sinceStart >= framesPerStart || game_.device().ended) {
            startRoom(kRooms[next++ % kRooms.size()]);
            sinceStart = 0;
        }
        game_.frame(nextInput(), f % static_cast<std::uint64_t>(drawEvery) == 0);
        ++sinceStart;
        ++report_.frames;
        // A long run tells how far it has come.
        if (f > 0 && f % 1000000 == 0)
            std::fprintf(stderr, "monkey: %llu frames\n", static_cast<unsigned long long>(f));
        // What the game keeps for tests only grows; a long run must not fill the memory.
        if (f % 4096 == 0) {
            game_.host->audio().clearHistory();
            game_.device().messages.clear();
            game_.device().openedUrls.clear();
        }
        if (dataManager* data = findDataManager()) {
            const auto broken = brokenRecordRules(*data);
            if (!broken.empty()) {
                report_.broken = "frame " + std::to_string(f) + " in " + game_.rt->roomName() +
                                 ": " + broken.front();
                break;
            }
        }
    }
    return report_;
}
