/*
 * Measures text from the tables of the font files: widths, line height, ascent and the vertical
 * reach of the ink. The constructor loads a FontMetrics for each font into fonts_, which the
 * methods index by the Font value. The measures are taken in the font's design units and scaled by
 * emUnits / unitsPerEm. A font that did not load gives width 0, no ink, and one em as line height
 * and ascent.
 */
#include "platform/text_metrics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/font_files.h"
#include "platform/utf8.h"

namespace platform {

const char* fontDirectory() {
    // A variable that is set wins over the compiled-in folder, even when its value is empty.
    if (const char* dir = std::getenv("SKEWER_FONT_DIR")) return dir;
    return SKEWER_FONT_DIR;
}

TextMetrics::TextMetrics() {
    for (Font f : {Font::General, Font::Tiny})
        fonts_[static_cast<int>(f)].load(std::string(fontDirectory()) + "/" + fontFace(f).file);
}

double TextMetrics::width(Font font, std::string_view utf8) const {
    const FontMetrics& m = fonts_[static_cast<int>(font)];
    if (!m.ok() || utf8.empty()) return 0;
    // Whole design units are summed and scaled once, so every machine gets the same double.
    long long units = 0;
    std::uint32_t previous = 0;
    for (char32_t cp : decodeUtf8(utf8)) {
        const std::uint32_t g = m.glyph(cp);
        // Glyph 0 is a missing glyph (see hasGlyph): it takes part in no kerning pair, but its
        // advance still counts.
        if (previous && g) units += m.kerning(previous, g);
        units += m.advance(g);
        previous = g;
    }
    // For example, 1500 units at 20 view units per em and 1000 design units per em make 30.
    return static_cast<double>(units) * fontFace(font).emUnits / m.unitsPerEm();
}

double TextMetrics::lineHeight(Font font) const {
    const FontMetrics& m = fonts_[static_cast<int>(font)];
    const double em = fontFace(font).emUnits;
    if (!m.ok()) return em;
    // Ascent plus descent, rounded up to a tenth of a unit as a 10-pixels-per-unit font would.
    const double units = static_cast<double>(m.ascender() - m.descender());
    // For example, 1172 units at em 20 and 1000 per em are 23.44, which becomes 23.5.
    return std::ceil(units * em * 10 / m.unitsPerEm()) / 10;
}

void TextMetrics::inkExtent(Font font, std::string_view utf8, double* top, double* bottom) const {
    *top = *bottom = 0;
    const FontMetrics& m = fonts_[static_cast<int>(font)];
    if (!m.ok()) return;
    int highest = 0, lowest = 0;
    bool any = false;
    for (const char32_t cp : decodeUtf8(utf8)) {
        int yMin = 0, yMax = 0;
        if (!m.verticalBounds(m.glyph(cp), &yMin, &yMax)) continue;
        // The first glyph with bounds sets both extremes, so the starting zeros never count as
        // ink.
        highest = any ? std::max(highest, yMax) : yMax;
        lowest = any ? std::min(lowest, yMin) : yMin;
        any = true;
    }
    if (!any) return;
    // The line's top is the font's ascender, as the rasteriser places it.
    const double scale = fontFace(font).emUnits / m.unitsPerEm();
    *top = (m.ascender() - highest) * scale;
    *bottom = (m.ascender() - lowest) * scale;
}

double TextMetrics::ascent(Font font) const {
    const FontMetrics& m = fonts_[static_cast<int>(font)];
    const double em = fontFace(font).emUnits;
    return m.ok() ? m.ascender() * em / m.unitsPerEm() : em;
}

bool TextMetrics::hasGlyph(Font font, char32_t cp) const {
    return fonts_[static_cast<int>(font)].glyph(cp) != 0;
}

}  // namespace platform
