#pragma once

#include <span>

#include "tutorials/lesson_tables.h"

// The main-screen lesson's tables: its conversation breaks, its speakers, and the one control
// each step waits for on the imitated main screen.

inline constexpr int kMainLastLine = 28;
inline constexpr int kMainEndStep = 31;
// Pressing the save button writes the new game.
inline constexpr int kMainSaveStep = 5;
inline constexpr int kMainJourneyStep = 20;
inline constexpr int kMainMushroomStep = 23;
inline constexpr int kMainBuyStep = 24;
inline constexpr int kMainQuestIconStep = 26;
inline constexpr int kMainQuestPanelStep = 27;
// The lesson's journey, licence and market are Chillwood's.
inline constexpr int kMainLessonCity = 3;
inline constexpr int kMainMushroomTarget = 8;

// 1 when the conversation hands over to the screen after this line.
int getDialogueLockPointTutorialMain(int line);
// The speaker of the line after this one: 1 the player, 0 the mentor.
int getSpeakerChangeTutorialMain(int line);

enum class MainTouch {
    Tap,     // a release inside the area
    Button,  // a press inside sets the flag; the next release, anywhere, acts
    Held,    // a button that adds while held and once more on release (the store's plus)
};

// What the record gets when a step is done.
enum class MainEffect {
    None,
    SaveGame,
    PayUpgrade,
    PayLicence,
    BuyMushrooms,
    MainQuestOne,
    PayReward
};

struct MainStep {
    int step;
    MainTouch touch;
    LessonArea area;
    bool sound;         // sfxTab
    bool conversation;  // the next lines come up
    MainEffect effect;
};

// The waiting steps; the one after each is its step + 1.
const MainStep* findMainStep(int step);
std::span<const LessonPointer> mainPointers();
