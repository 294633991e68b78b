/*
 * Looks both lessons up afresh on each call; the closing one counts only while it is not frozen.
 */
#include "business_day/first_day_lesson.h"

#include "platform/runtime.h"
#include "tutorials/first_day/tutorial_in_game_lessons.h"

bool firstDayLessonRunning() {
    const auto& rt = platform::Runtime::current();
    if (rt.exists<tutorialInGameBegin>()) return true;
    const tutorialInGameEnd* closing = rt.find<tutorialInGameEnd>();
    return closing && !closing->frozen();
}
