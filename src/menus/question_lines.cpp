/*
 * Measures both lines in the general font and draws both in the one font chosen, so their sizes
 * never differ. Tiny is the last resort and is taken without being measured; x is the centre of
 * the lines, not their left edge.
 */
#include "menus/question_lines.h"

#include <algorithm>

void drawQuestionLines(platform::Graphics& g, double x, double upperY, double lowerY,
                       std::string_view upper, std::string_view lower, double width) {
    const auto fits = [&](platform::Font font) {
        return std::max(g.textWidth(font, upper), g.textWidth(font, lower)) <= width;
    };
    const platform::Font font =
        fits(platform::Font::General) ? platform::Font::General : platform::Font::Tiny;
    const platform::TextStyle line{.halign = platform::HAlign::Center,
                                   .valign = platform::VAlign::Middle,
                                   .color = platform::kBlack};
    g.drawText(font, x, upperY, upper, line);
    g.drawText(font, x, lowerY, lower, line);
}
