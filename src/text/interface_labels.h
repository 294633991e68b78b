#pragma once

#include <string>
#include <string_view>

// Short labels of the panels, in both languages.
enum class Label {
    Arrival,     // before the journey's length on the destination panel
    CostAtTop,   // an upgrade slot that cannot rise further, in place of its cost
    LevelAtTop,  // the level after the last one
    SignIn,      // before the sign-in service's logo
};

std::string_view getLabel(int language, Label label);

// The journey's length: "3 days", "3일".
std::string getDaysText(int language, int days);
// An upgrade level: "LV.2", "2단계".
std::string getLevelText(int language, int level);
