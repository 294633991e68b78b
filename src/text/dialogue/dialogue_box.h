#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sprite_catalog.h"

// The box along the bottom of the screen in which characters speak. W and H are the room's
// width and height.

// Side 0: the other speaker's box on the right; side 1: the player's box on the left.
inline constexpr int kDialogueSideOther = 0;
inline constexpr int kDialogueSidePlayer = 1;

// The text area: from (5, H - 48), wrapped at W - 10, 14 units from line to line. The box art
// holds three lines.
inline constexpr double kDialogueTextLeft = 5;
inline constexpr double kDialogueTextTopFromBottom = 48;
inline constexpr double kDialogueTextMargin = 10;
inline constexpr double kDialogueLineSeparation = 14;
inline constexpr int kDialogueBoxLines = 3;
// Portraits stand on the box with their anchor this far above the bottom.
inline constexpr double kDialoguePortraitFromBottom = 60;

// Draws the box of the side and the speaker's name tag (a speaker number of getNameStringNPC;
// 11 is the player's typed name). The portrait goes before it and the text after it.
void drawDialogueBox(int side, int speaker);

// A portrait anchored at the right edge (the other speaker) or the left edge (the player).
void drawDialoguePortrait(platform::SpriteId portrait, int frame, int side);

// One line of the box as drawn: its text and the position of its first character in the
// dialogue line, so a typed prefix can be cut from it.
struct DialogueTextRow {
    int firstCharacter;
    std::string text;
};

// How a whole dialogue line is laid out in the box: "#" starts a new row, rows wrap at the
// given width in the general font. Trailing empty rows (a final blank that did not fit) are
// dropped, since they show nothing.
std::vector<DialogueTextRow> layoutDialogueText(std::string_view line, double wrapWidth);

// Draws the first `shownCharacters` characters of the line. The whole line is laid out first,
// so a word being typed already sits where it will end up instead of jumping to the next row.
void drawDialogueText(std::string_view line, int shownCharacters);
