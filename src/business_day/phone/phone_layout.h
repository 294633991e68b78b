#pragma once

#include "platform/geometry.h"

// Where the phone's controls lie, measured from the screen's centre as it stands (its x, and its
// y plus tempY). The pictures are drawn to these sizes; a control whose picture exists takes the
// picture's size instead, so art and touch never disagree.
namespace phone_layout {

// How far below its resting place the screen starts, and how fast it slides.
inline constexpr double kScreenAway = 240;
inline constexpr double kSlideSpeed = 12;
inline constexpr double kDarkenSpeed = 5;

inline constexpr platform::Rect kHomeButton = platform::Rect::fromSize(-14, 74, 28, 16);

// Six app icons in 2 rows of 3, app number = row * 3 + column.
inline constexpr int kAppColumns = 3;
inline constexpr int kAppRows = 2;
inline constexpr double kAppIconWidth = 30;
inline constexpr double kAppIconHeight = 32;
inline constexpr double kAppIconsLeft = -44;
inline constexpr double kAppIconsTop = 2;

inline constexpr platform::Rect kExitYes = platform::Rect::fromSize(-55, 16, 55, 16);
inline constexpr platform::Rect kExitNo = platform::Rect::fromSize(0, 16, 55, 16);

// Settings: the volume buttons' corners; down and up of a row are 49 apart, sound lies 20 below
// music.
inline constexpr double kVolumeLeft = -21;
inline constexpr double kVolumeTop = -42;
inline constexpr double kVolumeUpOffset = 49;
inline constexpr double kVolumeRowOffset = 20;
inline constexpr double kVolumeButtonSize = 10;
inline constexpr double kVolumeCellLeft = -11;
inline constexpr double kVolumeCellTop = -41;
inline constexpr double kVolumeCellStep = 8;
// The developer-page button, centred, its top this far below the centre.
inline constexpr double kLongButtonTop = 1;
inline constexpr double kLongButtonWidth = 64;
inline constexpr double kLongButtonHeight = 16;

// The language choices are measured from the screen's resting centre.
inline constexpr platform::Rect kEnglishArea{-37, 30, -5, 54};
inline constexpr platform::Rect kKoreanArea{5, 30, 37, 54};
inline constexpr double kLanguageIconOffset = 21;
inline constexpr double kLanguageIconTop = 30;

constexpr platform::Rect offset(const platform::Rect& r, double x, double y) {
    return platform::Rect{r.left + x, r.top + y, r.right + x, r.bottom + y};
}

}  // namespace phone_layout
