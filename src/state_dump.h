#pragma once

#include <string>

namespace platform {
class Runtime;
}

// The record in the save file's layout with the settings, plus a [Runtime] section with the
// room, the frame and, in a business day, its clock. Written at exit for bug reports and tests.
std::string stateDumpText(platform::Runtime& rt, unsigned long long seed);
