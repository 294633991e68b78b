/*
 * Places and writes the parts of a quest panel that screens can share. Positions are measured from
 * a fixed left edge and a bottom that follows the room height; the hit test and the drawing both
 * start from these, so they move together. The words are first composed as plain strings and then
 * drawn.
 */
#include "progress/quest_panel_layout.h"

#include <string>

#include "platform/graphics.h"
#include "platform/runtime.h"
#include "progress/quest_targets.h"
#include "text/quest_texts.h"
#include "text/text_markers.h"

namespace {

constexpr double kLongButtonWidth = 80;
constexpr double kShortButtonWidth = 16;
constexpr double kButtonHeight = 16;
constexpr platform::Color kGrey{128, 128, 128};
constexpr platform::Color kOrange{255, 160, 64};

}  // namespace

double getQuestPanelBottom() {
    return platform::Runtime::current().roomHeight() - 72;
}

QuestPanelButton getQuestPanelButtonAt(double x, double y) {
    const double x0 = kQuestPanelX0, y0 = getQuestPanelBottom();
    // Both buttons share this row, and its borders are excluded, so a press exactly on an edge
    // hits neither.
    if (!(y > y0 - kButtonHeight && y < y0)) return QuestPanelButton::None;
    if (x > x0 && x < x0 + kLongButtonWidth) return QuestPanelButton::Long;
    // With the left edge at 4, x = 50 is Long, 90 is Short and 84, the border between them, is
    // None.
    if (x > x0 + kLongButtonWidth && x < x0 + kLongButtonWidth + kShortButtonWidth)
        return QuestPanelButton::Short;
    return QuestPanelButton::None;
}

QuestPanelWords getQuestPanelWords(int language, int questType, int questNumber) {
    const std::string text = getPopUpStringQuest(language, questType, questNumber,
                                                 getTargetValueQuest(questType, questNumber));
    const TextLines lines = splitTextLines(text, kQuestLineMarker);
    // The end of the chain applies to the main type alone, so sub quest 12 still shows its reward.
    const bool paysReward = !(questType == kQuestMain && questNumber >= kMainQuestFinished);
    return {std::string(lines.upper), std::string(lines.lower),
            paysReward ? "+" + std::to_string(getRewardCurrency()) : std::string()};
}

void drawQuestPanelWords(int language, int questType, int questNumber) {
    auto& g = platform::Runtime::current().gfx();
    const double x0 = kQuestPanelX0, y0 = getQuestPanelBottom();
    const QuestPanelWords words = getQuestPanelWords(language, questType, questNumber);
    g.drawText(platform::Font::General, x0 + 2, y0 - 52, words.upper, {.color = kGrey});
    g.drawText(platform::Font::General, x0 + 93, y0 - 39, words.lower,
               {.halign = platform::HAlign::Right, .color = kGrey});
    if (!words.reward.empty())
        g.drawText(platform::Font::General, x0 + 78, y0 - 27, words.reward,
                   {.halign = platform::HAlign::Right, .color = kOrange});
}
