#include "platform/graphics.h"

#include <algorithm>
#include <string>

#include "platform/text_metrics.h"
#include "platform/utf8.h"

namespace platform {

Graphics::Graphics() : metrics_(std::make_unique<TextMetrics>()) {}
Graphics::~Graphics() = default;

const SpriteInfo& Graphics::info(SpriteId id) const {
    static const SpriteInfo kEmpty{};
    return id >= 0 && id < catalog_.size() ? catalog_.info(id) : kEmpty;
}

double Graphics::textWidth(Font font, std::string_view utf8) const {
    return metrics_->width(font, utf8);
}

double Graphics::lineHeight(Font font) const {
    return metrics_->lineHeight(font);
}

namespace {

// Laid-out texts kept between frames; the drawn texts of a screen are few, so a full cache is
// simply emptied.
constexpr std::size_t kLayoutCacheLimit = 512;

std::string layoutKey(Font font, std::string_view utf8, double wrapWidth) {
    std::string key;
    key.reserve(utf8.size() + 16);
    key += static_cast<char>('0' + static_cast<int>(font));
    key += std::to_string(wrapWidth);
    key += '|';
    key += utf8;
    return key;
}

}  // namespace

std::size_t Graphics::fittingPrefix(Font font, std::string_view utf8, double wrapWidth) const {
    const std::vector<std::size_t> starts = codePointBoundaries(utf8);
    const std::size_t count = starts.size() - 1;
    if (count <= 1) return utf8.size();
    // Widths grow with the prefix: gallop out from one code point to a prefix that no longer
    // fits, then halve the gap, so a line costs a few measurements of about its own length
    // however long the rest of the text is. Every line takes at least one code point.
    auto fits = [&](std::size_t n) {
        return textWidth(font, utf8.substr(0, starts[n])) <= wrapWidth;
    };
    std::size_t lo = 1, probe = 2;
    while (probe <= count && fits(probe)) {
        lo = probe;
        probe *= 2;
    }
    std::size_t hi = std::min(probe - 1, count);
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return starts[lo];
}

std::vector<std::string> Graphics::layoutLines(Font font, std::string_view utf8,
                                               double wrapWidth) const {
    std::string key = layoutKey(font, utf8, wrapWidth);
    if (auto it = layoutCache_.find(key); it != layoutCache_.end()) return it->second;
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= utf8.size()) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos) end = utf8.size();
        std::string_view paragraph = utf8.substr(start, end - start);
        if (wrapWidth <= 0) {
            lines.emplace_back(paragraph);
        } else {
            // Greedy fill: add words while the line fits; a word wider than the line alone
            // is cut between code points.
            std::string line;
            std::size_t i = 0;
            while (i <= paragraph.size()) {
                std::size_t space = paragraph.find(' ', i);
                if (space == std::string_view::npos) space = paragraph.size();
                std::string word(paragraph.substr(i, space - i));
                std::string candidate = line.empty() ? word : line + " " + word;
                if (line.empty() || textWidth(font, candidate) <= wrapWidth) {
                    line = std::move(candidate);
                } else {
                    lines.push_back(std::move(line));
                    line = std::move(word);
                }
                if (textWidth(font, line) > wrapWidth) {
                    for (;;) {
                        const std::size_t head = fittingPrefix(font, line, wrapWidth);
                        if (head >= line.size()) break;  // the rest fits, or is one code point
                        lines.push_back(line.substr(0, head));
                        line.erase(0, head);
                    }
                }
                i = space + 1;
            }
            lines.push_back(std::move(line));
        }
        start = end + 1;
    }
    if (layoutCache_.size() >= kLayoutCacheLimit) layoutCache_.clear();
    layoutCache_.emplace(std::move(key), lines);
    return lines;
}

void Graphics::inkExtent(Font font, std::string_view utf8, double* top, double* bottom) const {
    metrics_->inkExtent(font, utf8, top, bottom);
}

std::vector<char32_t> Graphics::missingGlyphs(Font font, std::string_view utf8) const {
    std::vector<char32_t> missing;
    for (char32_t cp : decodeUtf8(utf8))
        if (cp >= 0x20 && !metrics_->hasGlyph(font, cp)) missing.push_back(cp);
    return missing;
}

}  // namespace platform
