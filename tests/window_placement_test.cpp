#include "platform/window_placement.h"

#include <gtest/gtest.h>

namespace platform {
// Failures print the placement, not its bytes.
void PrintTo(const WindowPlacement& p, std::ostream* out) {
    *out << p.x << "," << p.y << " " << p.width << "x" << p.height;
}
}  // namespace platform

namespace {

using platform::WindowPlacement;

TEST(WindowPlacement, FirstWindowIsTwoThirdsOfTheUsableHeightInPortraitAndFits) {
    struct Case {
        WindowPlacement usable, expected;
    };
    for (const Case& c : {
             // A landscape desktop with a panel: 2/3 of 1040 high, 2:3 wide, centred.
             Case{{0, 40, 1920, 1040}, {729, 213, 462, 693}},
             Case{{0, 0, 800, 900}, {200, 150, 400, 600}},
             // A second display to the right keeps its own origin.
             Case{{1920, 0, 1280, 1024}, {2332, 170, 455, 683}},
             // Narrower than the proportion allows: the width decides, still inside.
             Case{{0, 0, 300, 1000}, {0, 275, 300, 450}},
         }) {
        const WindowPlacement p = platform::firstWindowPlacement(c.usable);
        EXPECT_EQ(p, c.expected);
        EXPECT_LE(p.width, c.usable.width);
        EXPECT_LE(p.height, c.usable.height);
    }
}

TEST(WindowPlacement, RememberedWindowIsBroughtBackOntoTheDisplay) {
    const WindowPlacement usable{0, 30, 1366, 738};
    struct Case {
        WindowPlacement remembered, expected;
    };
    for (const Case& c : {
             Case{{100, 80, 400, 600}, {100, 80, 400, 600}},     // as it was left
             Case{{1200, 500, 400, 600}, {966, 168, 400, 600}},  // hanging off the corner
             Case{{-50, 0, 2000, 3000}, {0, 30, 1366, 738}},     // larger than the display
         }) {
        const WindowPlacement p = platform::fitOnDisplay(c.remembered, usable);
        EXPECT_EQ(p, c.expected);
    }
}

TEST(WindowPlacement, FileRoundTripsAndRejectsPartialOrEmptyPlacements) {
    const WindowPlacement p{-20, 15, 480, 720};
    EXPECT_EQ(platform::parseWindowPlacement(platform::windowPlacementText(p)), p);
    for (const char* bad : {"", "[Window]\nx = 1\ny = 2\nwidth = 300\n",
                            "[Window]\nx = 1\ny = 2\nwidth = 0\nheight = 400\n", "not an ini"})
        EXPECT_FALSE(platform::parseWindowPlacement(bad)) << bad;
}

}  // namespace
