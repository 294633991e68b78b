#pragma once

#include <array>
#include <span>

#include "tutorials/lesson_tables.h"

// The story lesson's tables: where the conversation stops, who speaks next, how far the skewer
// has cooked as the lines go by, and the touch each step waits for.

inline constexpr int kStoryLastLine = 42;
inline constexpr int kStoryEndStep = 20;

// 1 when the conversation hands over to the scene after this line.
int getDialogueLockPointTutorialStory(int line);
// The speaker of the line after this one: 1 the player, 0 the mentor.
int getSpeakerChangeTutorialStory(int line);
// The grill gauge once this line is passed, in the given step.
double getTutorialStoryGauge(int line, int step);

// What a waiting step does when its touch comes.
enum class StoryEffect {
    None,
    LaidOnGrill,  // the stick lies on the grill now
    LiftBottle,   // `bottle` is lifted
    SpreadSauce,  // the bottle goes down again
    Refused,      // the packing box refuses the skewer: back onto the grill
    Trashed,      // thrown away: a new empty stick on the board
    Served,       // packed; the skewer is gone
};

enum class StoryTouch { Tap, Drag };

struct StoryStep {
    int step;
    StoryTouch touch;
    LessonArea area;  // the tap, or where the drag picks the skewer up
    LessonArea drop;  // where a drag lets it go
    const char* sound;
    bool conversation;  // the next line comes up
    StoryEffect effect;
    int bottle;
};

// The waiting steps from the first food on; the one after each is its step + 1.
std::span<const StoryStep> storySteps();
const StoryStep* findStoryStep(int step);
std::span<const LessonPointer> storyPointers();

// The ordered skewer: Salmon, Shrimp, Sausage, Potato from the foot up, with sauce 0.
inline constexpr std::array<int, 4> kStoryOrder{7, 8, 2, 5};
inline constexpr int kStoryOrderSauce = 0;
