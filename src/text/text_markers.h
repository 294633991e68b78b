#pragma once

#include <string>
#include <string_view>

// Line split in quest descriptions; the panels draw the two halves apart.
inline constexpr std::string_view kQuestLineMarker = "$l";
// Line split in achievement and warning texts (banners and journal).
inline constexpr std::string_view kBannerLineMarker = "%";
// Forced line break in dialogue lines.
inline constexpr char kDialogueLineBreak = '#';

struct TextLines {
    std::string_view upper;
    std::string_view lower;
};

// Splits at the first marker, which is dropped; blanks around it stay. Without the marker the
// whole text is the upper line. The halves point into `text`.
TextLines splitTextLines(std::string_view text, std::string_view marker);

// Replaces the first occurrence of `marker`; a text without it comes back unchanged.
std::string replaceMarker(std::string_view text, std::string_view marker, std::string_view value);
