#include "platform/text_metrics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/font_files.h"
#include "platform/utf8.h"

namespace platform {

const char* fontDirectory() {
    if (const char* dir = std::getenv("SKEWER_FONT_DIR")) return dir;
    return SKEWER_FONT_DIR;
}

TTF_Font* openGameFont(Font font, double pixelsPerUnit) {
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    const FontFace face = fontFace(font);
    const std::string path = std::string(fontDirectory()) + "/" + face.file;
    const int px = std::max(1, static_cast<int>(std::lround(face.emUnits * pixelsPerUnit)));
    TTF_Font* f = TTF_OpenFont(path.c_str(), px);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    return f;
}

TextMetrics::TextMetrics() {
    fonts_[0] = openGameFont(Font::General, kPixelsPerUnit);
    fonts_[1] = openGameFont(Font::Tiny, kPixelsPerUnit);
}

TextMetrics::~TextMetrics() {
    for (TTF_Font* f : fonts_)
        if (f) TTF_CloseFont(f);
}

double TextMetrics::width(Font font, std::string_view utf8) const {
    TTF_Font* f = fonts_[static_cast<int>(font)];
    if (!f || utf8.empty()) return 0;
    int w = 0, h = 0;
    const std::string s(utf8);
    TTF_SizeUTF8(f, s.c_str(), &w, &h);
    return static_cast<double>(w) / kPixelsPerUnit;
}

double TextMetrics::lineHeight(Font font) const {
    TTF_Font* f = fonts_[static_cast<int>(font)];
    return f ? static_cast<double>(TTF_FontHeight(f)) / kPixelsPerUnit : fontFace(font).emUnits;
}

void TextMetrics::inkExtent(Font font, std::string_view utf8, double* top, double* bottom) const {
    *top = *bottom = 0;
    TTF_Font* f = fonts_[static_cast<int>(font)];
    if (!f) return;
    const int ascent = TTF_FontAscent(f);
    int highest = 0, lowest = 0;
    bool any = false;
    for (const char32_t cp : decodeUtf8(utf8)) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
        if (maxy == miny) continue;  // a blank
        highest = any ? std::max(highest, maxy) : maxy;
        lowest = any ? std::min(lowest, miny) : miny;
        any = true;
    }
    if (!any) return;
    *top = static_cast<double>(ascent - highest) / kPixelsPerUnit;
    *bottom = static_cast<double>(ascent - lowest) / kPixelsPerUnit;
}

bool TextMetrics::hasGlyph(Font font, char32_t cp) const {
    TTF_Font* f = fonts_[static_cast<int>(font)];
    return f && TTF_GlyphIsProvided32(f, cp) != 0;
}

}  // namespace platform
