/*
 * Draws the speech box with its name tag, the portrait and the typed part of a dialogue line, all
 * placed from the current view size. For the text, layoutDialogueText splits the whole line into
 * rows and notes where each begins, then drawDialogueText cuts every row to the characters already
 * typed. The box and portrait pick their edge from the same side number.
 */
#include "text/dialogue/dialogue_box.h"

#include <algorithm>

#include "platform/runtime.h"
#include "state/data_manager.h"
#include "state/display_language.h"
#include "text/dialogue/dialogue_typing.h"
#include "text/speaker_names.h"
#include "text/text_markers.h"

namespace {

using platform::Font;
using platform::HAlign;

struct BoxSide {
    const char* sprite;
    bool atRight;      // the box and the name are anchored at the right edge
    double nameInset;  // from that edge
};

constexpr BoxSide kBoxSides[] = {
    {"sprMainDialogueBoxRight", true, 3},
    {"sprMainDialogueBoxLeft", false, 2},
};

constexpr double kNameFromBottom = 67;

platform::Graphics& graphics() {
    return platform::Runtime::current().gfx();
}

// Empty while there is no data manager. The view borrows the manager's string, so it is used at
// once and not kept.
std::string_view playerName() {
    const dataManager* data = findDataManager();
    return data ? std::string_view(data->stringName) : std::string_view{};
}

}  // namespace

void drawDialogueBox(int side, int speaker) {
    // A side other than the player's falls back to the first row, so the index stays in range.
    const BoxSide& box = kBoxSides[side == kDialogueSidePlayer ? 1 : 0];
    auto& gfx = graphics();
    const double w = gfx.viewWidth();
    const double h = gfx.viewHeight();
    gfx.drawSprite(gfx.sprite(box.sprite), 0, box.atRight ? w : 0, h);
    gfx.drawText(Font::General, box.atRight ? w - box.nameInset : box.nameInset,
                 h - kNameFromBottom, getNameStringNPC(displayLanguage(), speaker, playerName()),
                 {.halign = box.atRight ? HAlign::Right : HAlign::Left});
}

void drawDialoguePortrait(platform::SpriteId portrait, int frame, int side) {
    auto& gfx = graphics();
    const double x = side == kDialogueSidePlayer ? 0 : gfx.viewWidth();
    gfx.drawSprite(portrait, frame, x, gfx.viewHeight() - kDialoguePortraitFromBottom);
}

std::vector<DialogueTextRow> layoutDialogueText(std::string_view line, double wrapWidth) {
    // The drawing breaks rows at "\n" only; "#" keeps its place so character counts still match.
    std::string flat(line);
    // One character replaces one character, which keeps every position in flat equal to that in
    // the original line.
    std::replace(flat.begin(), flat.end(), kDialogueLineBreak, '\n');
    std::vector<DialogueTextRow> rows;
    std::size_t at = 0;
    for (std::string& text : graphics().layoutLines(Font::General, flat, wrapWidth)) {
        // Each row is a piece of the line; what lies between two rows (a blank or a break)
        // is skipped over.
        const std::size_t found = flat.find(text, at);
        // For "Hi#you" the first row ends at 2 and "you" is found at 3, past the break. Searching
        // from the end of the last row keeps a repeated word from matching an earlier one.
        if (found != std::string::npos) at = found;
        // The offset is in bytes but typing counts characters, and a Hangul syllable takes three
        // bytes in UTF-8, so it is converted here.
        rows.push_back({countCharacters(std::string_view(flat).substr(0, at)), std::move(text)});
        // The text has been moved into the row, so its length is read from there.
        at += rows.back().text.size();
    }
    while (!rows.empty() && rows.back().text.empty()) rows.pop_back();
    return rows;
}

void drawDialogueText(std::string_view line, int shownCharacters) {
    if (shownCharacters <= 0) return;
    auto& gfx = graphics();
    const double top = gfx.viewHeight() - kDialogueTextTopFromBottom;
    const auto rows = layoutDialogueText(line, gfx.viewWidth() - kDialogueTextMargin);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // With "Hi#you" and 4 characters shown, the second row starts at 3 and gets 4 - 3 = 1, the
        // "y".
        const int shown = shownCharacters - rows[i].firstCharacter;
        // Rows are in reading order, so once one has nothing to show, the later ones have nothing
        // either.
        if (shown <= 0) break;
        gfx.drawText(Font::General, kDialogueTextLeft,
                     top + kDialogueLineSeparation * static_cast<double>(i),
                     firstCharacters(rows[i].text, shown));
    }
}
