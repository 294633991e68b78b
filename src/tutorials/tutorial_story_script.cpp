/*
 * Holds the lesson as constant tables keyed by two counters, the conversation line and the
 * tutorial step, with small lookups over them. Lines decide where the talk stops, who speaks next
 * and how far the skewer has cooked; steps decide which touch is awaited, what it does and where
 * the pointers go. Adding or removing a line or a step means renumbering the tables keyed by it,
 * here and in the lesson.
 */
#include "tutorials/tutorial_story_script.h"

#include <algorithm>

namespace {

using namespace lesson_coords;

// The last stretch of talk has no entry: it ends by running past kStoryLastLine.
constexpr std::array kLockPoints{0, 7, 8, 17, 24, 31};
constexpr std::array kPlayerSpeaksNext{0,  2,  4,  6,  8,  11, 14, 16, 18, 19,
                                       21, 23, 24, 26, 28, 31, 34, 36, 39};

struct GaugeAfterLine {
    int line;
    double gauge;
};

// The first skewer cooks through lines 9 to 17, the second through 25 to 31. Line 24 is special
// (below): it is passed while the first skewer still lies on the grill.
constexpr std::array<GaugeAfterLine, 22> kGauge{{
    {9, 1},   {10, 2},  {11, 4},  {12, 5},  {13, 6},  {14, 7},  {15, 8},  {16, 10},
    {17, 11}, {18, 11}, {19, 11}, {20, 11}, {21, 11}, {22, 11}, {23, 11}, {25, 0},
    {26, 1},  {27, 3},  {28, 5},  {29, 7},  {30, 9},  {31, 11},
}};

// These two repeat kSecondSkewer's firstFood and onGrill in the lesson and have to change with
// them.
constexpr int kSecondSkewerFirstStep = 12;
constexpr int kSecondSkewerOnGrillStep = 17;

// Boxes: the row of crates along the bottom.
constexpr LessonArea box(double left) {
    return {c(left), h(-39), c(left + 22), h(0)};
}
constexpr LessonArea kNoArea{};
constexpr LessonArea kBoard{c(-81), h(-80), c(-55), h(-36)};
// A stick may be dropped anywhere over this whole width, yet the later steps look for the skewer
// at its left end.
constexpr LessonArea kGrills{c(-11), h(-81), c(81), h(-36)};
constexpr LessonArea kSkewerOnGrill{c(-11), h(-81), c(15), h(-36)};
constexpr LessonArea kGrabFromGrill{c(-13), h(-81), c(13), h(-36)};
constexpr LessonArea kPacking{c(-36), h(-81), c(-8), h(-61)};
constexpr LessonArea kTrash{c(-59), h(-81), c(-31), h(-61)};
constexpr LessonArea bottle(double left) {
    return {c(left), h(-69), c(left + 20), h(-37)};
}

// Salmon spans 40 to 62 and Shrimp 57 to 79; they may overlap because only the waiting step's area
// is tested.
constexpr LessonArea kSalmon = box(40), kShrimp = box(57), kSausage = box(-45), kPotato = box(6);

using enum StoryEffect;
constexpr auto kTap = StoryTouch::Tap;
constexpr auto kDrag = StoryTouch::Drag;

// Steps must follow each other without a gap, since actOn goes to step + 1 and a missing row would
// leave the lesson waiting. The array size must equal the row count: a spare row would be
// zero-filled and answer for step 0. The last column is read only for LiftBottle.
constexpr std::array<StoryStep, 17> kSteps{{
    {3, kTap, kSalmon, kNoArea, "sfxSelectFood", false, None, 0},
    {4, kTap, kShrimp, kNoArea, "sfxSelectFood", false, None, 0},
    {5, kTap, kSausage, kNoArea, "sfxSelectFood", false, None, 0},
    {6, kTap, kPotato, kNoArea, "sfxSelectFood", false, None, 0},
    {7, kDrag, kBoard, kGrills, "sfxGrilled", true, LaidOnGrill, 0},
    {8, kTap, bottle(-50), kNoArea, "sfxSelectFood", false, LiftBottle, 1},
    {9, kTap, kSkewerOnGrill, kNoArea, "sfxSpreadSauce", false, SpreadSauce, 0},
    {10, kDrag, kGrabFromGrill, kPacking, "sfxDisabled", true, Refused, 0},
    {11, kDrag, kGrabFromGrill, kTrash, "sfxTrashCan", false, Trashed, 0},
    {12, kTap, kSalmon, kNoArea, "sfxSelectFood", false, None, 0},
    {13, kTap, kShrimp, kNoArea, "sfxSelectFood", false, None, 0},
    {14, kTap, kSausage, kNoArea, "sfxSelectFood", false, None, 0},
    {15, kTap, kPotato, kNoArea, "sfxSelectFood", false, None, 0},
    {16, kDrag, kBoard, kGrills, "sfxGrilled", true, LaidOnGrill, 0},
    {17, kTap, bottle(-62), kNoArea, "sfxSelectFood", false, LiftBottle, 0},
    {18, kTap, kSkewerOnGrill, kNoArea, "sfxSpreadSauce", false, SpreadSauce, 0},
    {19, kDrag, kGrabFromGrill, kPacking, "sfxCashier", true, Served, 0},
}};

constexpr LessonBox boxPointer(double left) {
    // The argument is the crate's own left plus 6: Salmon's 40 becomes 46, and a width of 10
    // leaves 6 free on either side of the crate's 22.
    return {c(left), h(-33), 10, 27};
}
constexpr LessonBox kStickPointer{c(-74), h(-73), 12, 30};
constexpr LessonBox kGrillsPointer{c(-6), h(-74), 80, 31};
constexpr LessonBox kOnGrillPointer{c(-5), h(-74), 12, 31};
constexpr LessonBox kPackingPointer{c(-29), h(-74), 14, 6};
constexpr LessonBox kTrashPointer{c(-52), h(-74), 14, 6};

// Step 2's pointer at the order card shows only once the card is down (the lesson checks).
constexpr LessonPointer kPointers[] = {
    {2, "Up", {at(8), at(14), 10, 30}},    {3, "Down", boxPointer(46)},
    {12, "Down", boxPointer(46)},          {4, "Down", boxPointer(63)},
    {13, "Down", boxPointer(63)},          {5, "Down", boxPointer(-39)},
    {14, "Down", boxPointer(-39)},         {6, "Down", boxPointer(12)},
    {15, "Down", boxPointer(12)},          {7, "CenterUp", kStickPointer},
    {7, "CenterDown", kGrillsPointer},     {16, "CenterUp", kStickPointer},
    {16, "CenterDown", kGrillsPointer},    {8, "Down", {c(-43), h(-62), 6, 18}},
    {17, "Down", {c(-55), h(-62), 6, 18}}, {9, "Down", kOnGrillPointer},
    {18, "Down", kOnGrillPointer},         {10, "CenterDown", kPackingPointer},
    {10, "CenterUp", kOnGrillPointer},     {19, "CenterDown", kPackingPointer},
    {19, "CenterUp", kOnGrillPointer},     {11, "CenterDown", kTrashPointer},
    {11, "CenterUp", kOnGrillPointer},
};

}  // namespace

int getDialogueLockPointTutorialStory(int line) {
    return lineListed(kLockPoints, line) ? 1 : 0;
}

int getSpeakerChangeTutorialStory(int line) {
    return lineListed(kPlayerSpeaksNext, line) ? 1 : 0;
}

double getTutorialStoryGauge(int line, int step) {
    if (line == 24) {
        const bool secondSkewer =
            step >= kSecondSkewerFirstStep && step <= kSecondSkewerOnGrillStep;
        return secondSkewer ? 0 : 11;
    }
    const auto row = std::find_if(kGauge.begin(), kGauge.end(),
                                  [&](const GaugeAfterLine& g) { return g.line == line; });
    return row == kGauge.end() ? 0 : row->gauge;
}

std::span<const StoryStep> storySteps() {
    return kSteps;
}

const StoryStep* findStoryStep(int step) {
    const auto row = std::find_if(kSteps.begin(), kSteps.end(),
                                  [&](const StoryStep& s) { return s.step == step; });
    // Null for steps 0 to 2 and for the end step, which have no row, so callers must test the
    // result.
    return row == kSteps.end() ? nullptr : &*row;
}

std::span<const LessonPointer> storyPointers() {
    return kPointers;
}
