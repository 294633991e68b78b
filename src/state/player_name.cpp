/*
 * Makes a name drawable in two passes: bad code points become marks, then the result is cut to the
 * width limit. The cut comes last because a mark can differ in width from what it replaces.
 */
#include "state/player_name.h"

#include "platform/runtime.h"
#include "platform/utf8.h"

namespace {

bool isControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

// U+FFFD is what decoders commonly give for malformed bytes, so a name that really holds it gets a
// mark too.
bool isBroken(char32_t cp) {
    return cp == 0xFFFD || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF;
}

}  // namespace

std::string getShowableName(std::string_view name) {
    const platform::Graphics& g = platform::Runtime::current().gfx();
    std::string shown;
    shown.reserve(name.size());
    for (const char32_t cp : platform::decodeUtf8(name)) {
        const std::string one = platform::encodeUtf8(cp);
        // One mark per code point: "A", a line break and "B" become "A?B".
        if (isControl(cp) || isBroken(cp) || !g.missingGlyphs(platform::Font::General, one).empty())
            shown += kNameReplacementMark;
        else
            shown += one;
    }
    if (g.textWidth(platform::Font::General, shown) <= kPlayerNameWidth) return shown;
    shown.resize(g.fittingPrefix(platform::Font::General, shown, kPlayerNameWidth));
    // Even a single character wider than the limit must not stay.
    if (g.textWidth(platform::Font::General, shown) > kPlayerNameWidth) shown.clear();
    return shown;
}
