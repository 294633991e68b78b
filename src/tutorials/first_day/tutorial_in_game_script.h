#pragma once

#include <array>
#include <span>

#include "tutorials/lesson_tables.h"

// The two first-day lessons' tables. Both read the first-day dialogue: the opening lesson lines
// 0 to 18, the closing one 19 to 33.

inline constexpr int kOpeningLastLine = 18;
inline constexpr int kClosingFirstLine = 19;
inline constexpr int kClosingLastLine = 33;
inline constexpr int kOpeningEndStep = 26;
inline constexpr int kClosingEndStep = 16;

// The sausage maker's sub quest, offered and accepted in the closing lesson: 25 skewers with
// Sausage.
inline constexpr int kClosingSubQuest = 11;

// 1 when the conversation hands over to the scene after this line.
int getDialogueLockPointTutorialInGame(int line);
// Who says a line: 2 the sausage maker, 11 the player, 10 the mentor.
int getSpeakerChangeTutorialInGame(int line);
// What a lesson's guest pays for the skewer, in either lesson.
int getSkewerPaidTutorial();

// What a waiting step does when its touch comes.
enum class InGameAction {
    Next,         // just the next step
    TakeFood,     // one unit of `food` onto the stick
    LaidOnGrill,  // the stick lies on the grill now
    LiftBottle,   // `sauce` is lifted
    SpreadSauce,  // the bottle goes down, the sauce is on the skewer
    Packed,       // the guest pays and the skewer is gone
};

enum class InGameTouch { Tap, Drag, Anywhere };

struct InGameStep {
    int step;
    InGameTouch touch;
    LessonArea area;  // the tap, or where a drag picks the skewer up
    LessonArea drop;  // where a drag lets it go
    const char* sound;
    InGameAction action;
    int food;
    int sauce;
    bool conversation;  // the next line comes up
};

// Each lesson's waiting steps; the one after each is its step + 1.
const InGameStep* findOpeningStep(int step);
const InGameStep* findClosingStep(int step);
std::span<const LessonPointer> openingPointers();
std::span<const LessonPointer> closingPointers();
// The closing lesson's pointers during its conversation, by line (the step field is a line).
std::span<const LessonPointer> closingConversationPointers();

// The imitated quest offer's accept button, which line 31 waits for.
inline constexpr LessonArea kClosingAcceptButton{lesson_coords::at(0), lesson_coords::h(-92),
                                                 lesson_coords::at(88), lesson_coords::h(-68)};
inline constexpr int kClosingAcceptLine = 31;
// From this line on the quest balloon plays, and the conversation waits for it.
inline constexpr int kClosingQuestBalloonLine = 28;
// The quest panel shows until this line.
inline constexpr int kClosingPanelUntilLine = 32;

// The guests' orders, from the foot up, with their sauces.
inline constexpr std::array<int, 4> kOpeningOrder{2, 0, 3, 1};
inline constexpr int kOpeningOrderSauce = 1;
inline constexpr std::array<int, 4> kClosingOrder{2, 2, 1, 3};
inline constexpr int kClosingOrderSauce = 0;
