#pragma once

#include <string_view>

#include "platform/font_metrics.h"
#include "platform/graphics.h"

namespace platform {

// Measures text in view units from the font files' own advance widths, never from a rasteriser,
// so that widths and line breaks are the same at every pixel density and in every back end.
class TextMetrics {
  public:
    TextMetrics();

    bool ok() const { return fonts_[0].ok() && fonts_[1].ok(); }
    double width(Font font, std::string_view utf8) const;
    double lineHeight(Font font) const;
    // Height of the baseline below a line's top.
    double ascent(Font font) const;
    bool hasGlyph(Font font, char32_t cp) const;
    // Top and bottom of the glyphs' ink below the line's top; both 0 for blank text.
    void inkExtent(Font font, std::string_view utf8, double* top, double* bottom) const;

  private:
    FontMetrics fonts_[2];
};

}  // namespace platform
