#pragma once

#include "platform/instance.h"

// The two lessons of the first business day. While the opening one exists the clock and the
// customers wait; the closing one waits frozen until the day's end wakes it.
class tutorialInGameBegin : public platform::Instance {};
class tutorialInGameEnd : public platform::Instance {};
