#include "platform/graphics.h"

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

std::vector<std::string> Graphics::layoutLines(Font font, std::string_view utf8,
                                               double wrapWidth) const {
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
                    line = candidate;
                } else {
                    lines.push_back(line);
                    line = word;
                }
                while (textWidth(font, line) > wrapWidth && utf8Length(line) > 1) {
                    std::size_t n = utf8Length(line);
                    std::size_t fit = n - 1;
                    while (fit > 1 && textWidth(font, utf8Prefix(line, fit)) > wrapWidth) --fit;
                    std::string head = utf8Prefix(line, fit);
                    lines.push_back(head);
                    line = line.substr(head.size());
                }
                i = space + 1;
            }
            lines.push_back(line);
        }
        start = end + 1;
    }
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
