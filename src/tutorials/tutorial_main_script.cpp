/*
 * Holds the main-screen lesson as constant tables and answers lookups on them: which lines stop
 * the conversation, what press each step waits for and where, what effect it carries and where its
 * pointer goes. The tables are tied together by step number alone, so renumbering a step means
 * changing each of them, and kStepPanels in tutorial_main_panels.cpp as well. Effects are merely
 * named here; the lookups change nothing, so they can be called in any order.
 */
#include "tutorials/tutorial_main_script.h"

#include <algorithm>
#include <array>

namespace {

using namespace lesson_coords;

constexpr std::array kLockPoints{1, 2, 3, 4, 5, 7, 9, 12, 14, 15, 16, 17, 21, 23, 25, 27, 28};
// Only the line after 17 is the player's.
constexpr int kPlayerSpeaksAfter = 17;

// The bottom bar: a row of 32-wide buttons on the lower edge.
constexpr LessonArea barButton(double left, double height = 28) {
    // Areas are given by their corners: left, top, right, bottom. barButton(-80) spans c - 80 to c
    // - 48 and the lowest 28 units of the room.
    return {c(left), h(-height), c(left + 32), h(0)};
}
constexpr LessonArea kChillwood{c(-18), m(-21), c(6), m(-3)};
constexpr LessonArea kDestinationMain{c(-73), m(17), c(3), m(39)};
constexpr LessonArea kJournalClose{c(-45), m(42), c(45), m(64)};

using enum MainEffect;
constexpr auto kTap = MainTouch::Tap;
constexpr auto kButton = MainTouch::Button;

// Step 20 has no row, so it waits for no press. Steps that press the same spot share one area, as
// 16, 19 and 30 do, and differ by what the panel's button offers then.
constexpr MainStep kSteps[] = {
    {1, kTap, barButton(-80), true, false, None},
    {2, kButton, {c(-45), m(42), c(45), m(64)}, true, true, None},
    {3, kTap, barButton(-48), true, true, None},
    {4, kButton, {c(-44), m(61), c(44), m(83)}, true, true, None},
    {5, kButton, barButton(-16, 32), true, true, SaveGame},
    {6, kButton, {c(-45), m(7), c(45), m(29)}, true, true, None},
    {7, kTap, barButton(16), true, true, None},
    {8, kTap, {c(-18), m(-71), c(18), m(-26)}, true, true, None},
    {9, kButton, {c(-3), m(5), c(43), m(22)}, true, false, None},
    {10, kButton, {c(-38), m(9), c(15), m(31)}, true, true, PayUpgrade},
    {11, kTap, {c(10), m(-71), c(46), m(-26)}, true, true, None},
    {12, kButton, kJournalClose, true, true, None},
    {13, kTap, barButton(48), true, true, None},
    {14, kButton, {c(-49), m(54), c(3), m(76)}, true, true, None},
    {15, kTap, kChillwood, true, true, None},
    {16, kButton, kDestinationMain, true, false, None},
    {17, kButton, {c(-45), m(9), c(22), m(31)}, true, true, PayLicence},
    {18, kTap, kChillwood, true, false, None},
    {19, kButton, kDestinationMain, true, false, None},
    {21, kTap, kChillwood, true, false, None},
    {22, kButton, {c(44), m(-20), c(70), m(6)}, true, false, None},
    {23, MainTouch::Held, {c(-79), h(-96), c(-57), h(-74)}, true, false, None},
    {24, kButton, {c(-79), h(-80), c(-5), h(-58)}, true, false, BuyMushrooms},
    {25, kButton, {c(-3), m(17), c(73), m(39)}, true, true, None},
    {26, kTap, {at(0), b(7), at(22), b(29)}, false, false, MainQuestOne},
    {27, kButton, {at(1), h(-86), at(87), h(-68)}, true, false, PayReward},
    {28, kButton, {c(-35), m(3), c(35), m(25)}, true, true, None},
    {29, kTap, kChillwood, true, false, None},
    {30, kButton, kDestinationMain, true, false, None},
};

// Pointer boxes hold a corner and a size, unlike the areas. This one sits 6 units inside its
// button: for the button at -80 the box starts at -74 and is 20 wide, ending at -54.
constexpr LessonBox barPointer(double left) {
    return {c(left), h(-22), 20, 16};
}
constexpr LessonBox kChillwoodPointer{c(-12), m(-15), 12, 12};
constexpr LessonBox kDestinationPointer{c(-67), m(23), 64, 10};
constexpr LessonBox kJournalClosePointer{c(-39), m(48), 78, 10};

// Every step in kSteps has a pointer here, but the rows are not in step order: 18, 21 and 29 stand
// beside 15. A search must therefore compare step numbers and not stop early.
constexpr LessonPointer kPointers[] = {
    {1, "Down", barPointer(-74)},          {2, "Up", {c(-39), m(48), 78, 10}},
    {3, "Down", barPointer(-42)},          {4, "Up", {c(-38), m(67), 76, 10}},
    {5, "Down", {c(-10), h(-26), 20, 20}}, {6, "Up", {c(-39), m(13), 78, 10}},
    {7, "Down", barPointer(22)},           {8, "Down", {c(-12), m(-43), 24, 10}},
    {9, "Up", {c(3), m(11), 34, 5}},       {10, "Up", {c(-32), m(15), 48, 10}},
    {11, "Down", {c(16), m(-43), 24, 10}}, {12, "Up", kJournalClosePointer},
    {13, "Down", barPointer(54)},          {14, "Up", {c(-43), m(60), 40, 10}},
    {15, "Down", kChillwoodPointer},       {18, "Down", kChillwoodPointer},
    {21, "Down", kChillwoodPointer},       {29, "Down", kChillwoodPointer},
    {16, "Up", kDestinationPointer},       {19, "Up", kDestinationPointer},
    {30, "Up", kDestinationPointer},       {17, "Up", {c(-39), m(15), 62, 10}},
    {22, "Down", {c(50), m(-14), 14, 14}}, {23, "CenterDown", {c(-73), h(-91), 10, 10}},
    {24, "Up", {c(-73), h(-75), 62, 10}},  {25, "Up", {c(3), m(23), 64, 10}},
    {26, "Left", {at(6), b(13), 10, 10}},  {27, "Up", {c(-73), h(-85), 74, 10}},
    {28, "Up", {c(-29), m(9), 58, 10}},
};

}  // namespace

int getDialogueLockPointTutorialMain(int line) {
    return lineListed(kLockPoints, line) ? 1 : 0;
}

int getSpeakerChangeTutorialMain(int line) {
    return line == kPlayerSpeaksAfter ? 1 : 0;
}

// Returns null for a step without a row, such as 20, so callers must test the result. Otherwise
// the pointer leads into the constant table and stays valid throughout the program.
const MainStep* findMainStep(int step) {
    const auto row = std::find_if(std::begin(kSteps), std::end(kSteps),
                                  [&](const MainStep& s) { return s.step == step; });
    return row == std::end(kSteps) ? nullptr : &*row;
}

// The span views the static table without copying it, so it can be kept.
std::span<const LessonPointer> mainPointers() {
    return kPointers;
}
