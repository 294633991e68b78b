/*
 * Finds which button of the quest panel a touch hits, and composes and draws the panel's words.
 * Everything is placed from the fixed left edge and getQuestPanelBottom, which reads the room
 * height anew on each call. Drawing fetches the composed words, shrinks a description line that is
 * too wide and leaves out an empty reward.
 */
#include "progress/quests/quest_panel_layout.h"

#include <string>

#include "platform/graphics.h"
#include "platform/runtime.h"
#include "progress/quests/quest_targets.h"
#include "text/quest_texts.h"
#include "text/text_markers.h"

namespace {

constexpr double kLongButtonWidth = 80;
constexpr double kShortButtonWidth = 16;
constexpr double kButtonHeight = 16;
constexpr platform::Color kGrey{128, 128, 128};
constexpr platform::Color kOrange{255, 160, 64};
// From the upper line's left edge to the lower line's right edge.
constexpr double kWordsWidth = 91;

}  // namespace

double getQuestPanelBottom() {
    return platform::Runtime::current().roomHeight() - 72;
}

QuestPanelButton getQuestPanelButtonAt(double x, double y) {
    const double x0 = kQuestPanelX0, y0 = getQuestPanelBottom();
    // In a room 300 high the bottom is 228, so the row lies between 212 and 228, both excluded.
    if (!(y > y0 - kButtonHeight && y < y0)) return QuestPanelButton::None;
    if (x > x0 && x < x0 + kLongButtonWidth) return QuestPanelButton::Long;
    // The border at x0 + 80 fails both strict tests, so a press on it belongs to neither button.
    if (x > x0 + kLongButtonWidth && x < x0 + kLongButtonWidth + kShortButtonWidth)
        return QuestPanelButton::Short;
    return QuestPanelButton::None;
}

QuestPanelWords getQuestPanelWords(int language, int questType, int questNumber) {
    const std::string text = getPopUpStringQuest(language, questType, questNumber,
                                                 getTargetValueQuest(questType, questNumber));
    const TextLines lines = splitTextLines(text, kQuestLineMarker);
    // Only the main type has an end: sub quest 12 still pays.
    const bool paysReward = !(questType == kQuestMain && questNumber >= kMainQuestFinished);
    return {std::string(lines.upper), std::string(lines.lower),
            paysReward ? "+" + std::to_string(getRewardCurrency()) : std::string()};
}

void drawQuestPanelWords(int language, int questType, int questNumber) {
    auto& g = platform::Runtime::current().gfx();
    const double x0 = kQuestPanelX0, y0 = getQuestPanelBottom();
    const QuestPanelWords words = getQuestPanelWords(language, questType, questNumber);
    // A long city name in Korean can outgrow the panel; such a line is drawn a little smaller
    // rather than cut at the panel's left edge.
    auto fitted = [&](std::string_view line, platform::TextStyle style) {
        const double width = g.textWidth(platform::Font::General, line);
        style.scale = width > kWordsWidth ? kWordsWidth / width : 1;
        return style;
    };
    g.drawText(platform::Font::General, x0 + 2, y0 - 52, words.upper,
               fitted(words.upper, {.color = kGrey}));
    // Right-aligned at x0 + 93, a line of the full 91 reaches back to x0 + 2, the upper line's
    // left edge.
    g.drawText(platform::Font::General, x0 + 93, y0 - 39, words.lower,
               fitted(words.lower, {.halign = platform::HAlign::Right, .color = kGrey}));
    if (!words.reward.empty())
        g.drawText(platform::Font::General, x0 + 78, y0 - 27, words.reward,
                   {.halign = platform::HAlign::Right, .color = kOrange});
}
