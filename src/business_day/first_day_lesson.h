#pragma once

// A first-day lesson holds the counter's controls: the opening one, or the closing one once the
// day's end has woken it.
bool firstDayLessonRunning();
