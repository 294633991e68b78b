/*
 * Keeps the script of both first-day lessons as constant tables and answers lookups by dialogue
 * line or step number. A step row joins the awaited touch to its sound, its action and whether the
 * conversation resumes, while pointer rows with the same number show the player where to touch. A
 * change of step numbers therefore has to reach both tables. Positions are offsets from the room's
 * centre and edges, resolved only when used, so the rows follow the room's size. The returned
 * pointers and spans refer to these static tables and stay valid throughout.
 */
#include "tutorials/first_day/tutorial_in_game_script.h"

#include <algorithm>

namespace {

using namespace lesson_coords;

// Both lessons' last lines, 18 and 33, are listed, so each conversation ends by handing over to
// the scene.
constexpr std::array kLockPoints{1, 6, 9, 10, 12, 13, 16, 18, 22, 33};
constexpr std::array kSausageMakerLines{19, 21, 23, 24, 26, 27, 28, 33};
constexpr std::array kPlayerLines{20, 22, 25, 32};
constexpr int kSausageMaker = 2;
constexpr int kPlayer = 11;
constexpr int kMentor = 10;
constexpr int kTutorialSkewerPrice = 40;

// A food box is 22 wide but its neighbour starts 17 further on, so they overlap by 5. A touch
// there still counts for one food, as a step tests only its own area.
constexpr LessonArea box(double left) {
    return {c(left), h(-39), c(left + 22), h(0)};
}
// Has no size, and areas exclude their edges, so it contains no point.
constexpr LessonArea kNoArea{};
constexpr LessonArea kMeat = box(-79), kPaprika = box(-62), kSausage = box(-45),
                     kMushroom = box(-28);
constexpr LessonArea kBoard{c(-81), h(-80), c(-55), h(-36)};
// The drop may land anywhere across the grills, but the sauce and the next drag look for the
// skewer at their left end.
constexpr LessonArea kGrills{c(-11), h(-81), c(81), h(-36)};
constexpr LessonArea kSkewerOnGrill{c(-11), h(-81), c(15), h(-36)};
constexpr LessonArea kGrabFromGrill{c(-13), h(-81), c(13), h(-36)};
constexpr LessonArea kPacking{c(-36), h(-81), c(-8), h(-61)};
constexpr LessonArea bottle(double left) {
    return {c(left), h(-69), c(left + 20), h(-37)};
}
constexpr LessonArea kPhoneHolder{w(-37), at(35), w(-5), at(67)};
// The phone screen at rest: its centre is the room's, so c and m name it.
constexpr LessonArea kStatisticsApp{c(16), m(0), c(44), m(36)};
constexpr LessonArea kHomeButton{c(-17), m(71), c(17), m(93)};

using enum InGameAction;
constexpr auto kTap = InGameTouch::Tap;
constexpr auto kDrag = InGameTouch::Drag;

// Steps without a row, such as 19, wait for no touch. Steps 14 to 17 take foods 2, 0, 3, 1 and
// must keep the sequence of kOpeningOrder; -1 stands where a row uses no food or sauce.
constexpr InGameStep kOpeningSteps[] = {
    {1, kTap, kPhoneHolder, kNoArea, "sfxTab", Next, -1, -1, false},
    {5, kTap, kStatisticsApp, kNoArea, "sfxTab", Next, -1, -1, true},
    {6, kTap, kHomeButton, kNoArea, "sfxTab", Next, -1, -1, false},
    {7, kTap, kHomeButton, kNoArea, "sfxTab", Next, -1, -1, false},
    {13, InGameTouch::Anywhere, kNoArea, kNoArea, nullptr, Next, -1, -1, true},
    {14, kTap, kSausage, kNoArea, "sfxSelectFood", TakeFood, 2, -1, false},
    {15, kTap, kMeat, kNoArea, "sfxSelectFood", TakeFood, 0, -1, false},
    {16, kTap, kMushroom, kNoArea, "sfxSelectFood", TakeFood, 3, -1, false},
    {17, kTap, kPaprika, kNoArea, "sfxSelectFood", TakeFood, 1, -1, true},
    {18, kDrag, kBoard, kGrills, "sfxGrilled", LaidOnGrill, -1, -1, false},
    {20, kTap, bottle(-50), kNoArea, "sfxSelectFood", LiftBottle, -1, 1, false},
    {21, kTap, kSkewerOnGrill, kNoArea, "sfxSpreadSauce", SpreadSauce, -1, 1, false},
    {22, kDrag, kGrabFromGrill, kPacking, "sfxCashier", Packed, -1, -1, true},
};

// The two Sausages need two rows, steps 3 and 4, because each TakeFood takes a single unit.
constexpr InGameStep kClosingSteps[] = {
    {3, kTap, kSausage, kNoArea, "sfxSelectFood", TakeFood, 2, -1, false},
    {4, kTap, kSausage, kNoArea, "sfxSelectFood", TakeFood, 2, -1, false},
    {5, kTap, kPaprika, kNoArea, "sfxSelectFood", TakeFood, 1, -1, false},
    {6, kTap, kMushroom, kNoArea, "sfxSelectFood", TakeFood, 3, -1, false},
    {7, kDrag, kBoard, kGrills, "sfxGrilled", LaidOnGrill, -1, -1, false},
    {9, kTap, bottle(-62), kNoArea, "sfxSelectFood", LiftBottle, -1, 0, false},
    {10, kTap, kSkewerOnGrill, kNoArea, "sfxSpreadSauce", SpreadSauce, -1, 0, false},
    {11, kDrag, kGrabFromGrill, kPacking, "sfxCashier", Packed, -1, -1, true},
};

// Sits 6 units inside the food box: boxPointer(-39) marks the Sausage box, which starts at -45.
constexpr LessonBox boxPointer(double left) {
    return {c(left), h(-33), 10, 27};
}
constexpr LessonBox kStickPointer{c(-74), h(-73), 12, 30};
constexpr LessonBox kGrillsPointer{c(-6), h(-74), 80, 31};
constexpr LessonBox kOnGrillPointer{c(-5), h(-74), 12, 31};
constexpr LessonBox kPackingPointer{c(-29), h(-74), 14, 6};
constexpr LessonBox kHomePointer{c(-11), m(77), 22, 10};

// Step 13's pointer at the order card shows only once the card is down (the lesson checks).
constexpr LessonPointer kOpeningPointers[] = {
    {1, "Up", {w(-31), at(31), 20, 30}},
    {5, "Down", {c(22), m(6), 16, 24}},
    {6, "Up", kHomePointer},
    {7, "Up", kHomePointer},
    {13, "Up", {at(8), at(14), 10, 30}},
    {14, "Down", boxPointer(-39)},
    {15, "Down", boxPointer(-73)},
    {16, "Down", boxPointer(-22)},
    {17, "Down", boxPointer(-56)},
    {18, "CenterUp", kStickPointer},
    {18, "CenterDown", kGrillsPointer},
    {20, "Down", {c(-43), h(-62), 6, 18}},
    {21, "Down", kOnGrillPointer},
    {22, "CenterDown", kPackingPointer},
    {22, "CenterUp", kOnGrillPointer},
};

// A drag step has two rows, one at the skewer and one at its goal, so step numbers may repeat
// here.
constexpr LessonPointer kClosingPointers[] = {
    {3, "Down", boxPointer(-39)},         {4, "Down", boxPointer(-39)},
    {5, "Down", boxPointer(-56)},         {6, "Down", boxPointer(-22)},
    {7, "CenterUp", kStickPointer},       {7, "CenterDown", kGrillsPointer},
    {9, "Down", {c(-55), h(-62), 6, 18}}, {10, "Down", kOnGrillPointer},
    {11, "CenterDown", kPackingPointer},  {11, "CenterUp", kOnGrillPointer},
};

constexpr LessonPointer kClosingConversationPointers[] = {
    {29, "Up", {at(6), h(-138), 92, 64}},
    {30, "Up", {at(6), h(-138), 92, 64}},
    {31, "Up", {at(6), h(-86), 76, 12}},
};

// Returns the first row with this step, or null if there is none, so a second row for the same
// step would never be reached.
template <std::size_t N>
const InGameStep* findStep(const InGameStep (&steps)[N], int step) {
    const auto row = std::find_if(std::begin(steps), std::end(steps),
                                  [&](const InGameStep& s) { return s.step == step; });
    return row == std::end(steps) ? nullptr : &*row;
}

}  // namespace

int getDialogueLockPointTutorialInGame(int line) {
    return lineListed(kLockPoints, line) ? 1 : 0;
}

int getSpeakerChangeTutorialInGame(int line) {
    if (lineListed(kSausageMakerLines, line)) return kSausageMaker;
    if (lineListed(kPlayerLines, line)) return kPlayer;
    return kMentor;
}

int getSkewerPaidTutorial() {
    return kTutorialSkewerPrice;
}

const InGameStep* findOpeningStep(int step) {
    return findStep(kOpeningSteps, step);
}

const InGameStep* findClosingStep(int step) {
    return findStep(kClosingSteps, step);
}

std::span<const LessonPointer> openingPointers() {
    return kOpeningPointers;
}

std::span<const LessonPointer> closingPointers() {
    return kClosingPointers;
}

std::span<const LessonPointer> closingConversationPointers() {
    return kClosingConversationPointers;
}
