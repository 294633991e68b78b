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
    bool hasGlyph(Font font, char32_t cp) const;

  private:
    FontMetrics fonts_[2];
};

}  // namespace platform
