#pragma once

#include <SDL_ttf.h>

#include <string_view>

#include "platform/graphics.h"

namespace platform {

// Measures text with the fonts opened at a fixed reference resolution, so that widths and line
// breaks are the same whatever the window's pixel density.
class TextMetrics {
  public:
    TextMetrics();
    ~TextMetrics();
    TextMetrics(const TextMetrics&) = delete;
    TextMetrics& operator=(const TextMetrics&) = delete;

    bool ok() const { return fonts_[0] && fonts_[1]; }
    double width(Font font, std::string_view utf8) const;
    double lineHeight(Font font) const;
    bool hasGlyph(Font font, char32_t cp) const;
    // Top and bottom of the glyphs' ink below the line's top; both 0 for blank text.
    void inkExtent(Font font, std::string_view utf8, double* top, double* bottom) const;

    static constexpr int kPixelsPerUnit = 10;

  private:
    TTF_Font* fonts_[2] = {nullptr, nullptr};
};

// Opens a game font at the given pixels per unit; null when the file is missing.
TTF_Font* openGameFont(Font font, double pixelsPerUnit);

}  // namespace platform
