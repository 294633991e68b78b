// The monkey as a program, for long runs: skewer-monkey [--frames N] [--seed S].
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "monkey/monkey.h"

// Arguments are read in name-value pairs, so a last option without a value is ignored and an
// unknown name is skipped along with its value. A value that doesn't begin with a number reads as
// 0; with 0 frames the first room is still started.
int main(int argc, char** argv) {
    std::uint64_t frames = 500000, seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--frames") == 0) frames = std::strtoull(argv[i + 1], nullptr, 10);
        if (std::strcmp(argv[i], "--seed") == 0) seed = std::strtoull(argv[i + 1], nullptr, 10);
    }
    Monkey monkey(seed);
    const Monkey::Report r = monkey.run(frames);
    std::string rooms;
    for (const std::string& room : r.roomsSeen) rooms += " " + room;
    std::printf("monkey: seed %llu, %llu frames, %llu room starts, rooms:%s\n",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(r.frames),
                static_cast<unsigned long long>(r.roomStarts), rooms.c_str());
    // The exit status carries the result as well, so a script can tell a broken rule by 1.
    if (!r.broken.empty()) {
        std::printf("monkey: broken rule at %s\n", r.broken.c_str());
        return 1;
    }
    std::printf("monkey: every rule held\n");
    return 0;
}
