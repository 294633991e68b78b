/*
 * Draws the banner texts: the text is fetched in the display language, split at the banner marker,
 * and its halves are placed around the reference point. It also supplies the highlight's strength
 * for each badge frame.
 */
#include "progress/banners/alarm_strings.h"

#include <array>
#include <string>

#include "platform/graphics.h"
#include "platform/runtime.h"
#include "state/display_language.h"
#include "text/achievement_texts.h"
#include "text/text_markers.h"
#include "text/warning_texts.h"

namespace {

constexpr platform::Color kGrey{128, 128, 128};
// Indexed by badge frame; as fractions these are about 0.50, 0.38, 0.38 and 0.56.
constexpr std::array<double, 4> kHighlightByLevel{128.0 / 255, 96.0 / 255, 96.0 / 255, 144.0 / 255};

void drawTwoLines(double x, double y, std::string_view text, double alpha) {
    auto& g = platform::Runtime::current().gfx();
    const TextLines lines = splitTextLines(text, kBannerLineMarker);
    g.drawText(platform::Font::Tiny, x + kTwoLineUpperX, y + kTwoLineUpperY, lines.upper,
               {.color = kGrey, .alpha = alpha});
    g.drawText(platform::Font::Tiny, x + kTwoLineLowerX, y + kTwoLineLowerY, lines.lower,
               {.halign = platform::HAlign::Right, .color = kGrey, .alpha = alpha});
}

}  // namespace

void drawAchievementString(double x, double y, int achievementNumber, int level, double alpha) {
    const std::string text = getAchievementString(displayLanguage(), achievementNumber, level);
    drawTwoLines(x, y, text, alpha);
}

void drawWarningString(double x, double y, int warningCode, double alpha) {
    drawTwoLines(x, y, getAlarmWarningString(displayLanguage(), warningCode), alpha);
}

// A banner that reveals the stage after gold reaches frame 4, which is past the table, so its
// highlight disappears instead of reading out of bounds.
double getHighlightAlphaByLevel(int level) {
    if (level < 0 || level >= static_cast<int>(kHighlightByLevel.size())) return 0;
    return kHighlightByLevel[level];
}
