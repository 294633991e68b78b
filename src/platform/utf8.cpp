/*
 * Converts between UTF-8 bytes and code points, and finds or cuts at the places where code points
 * begin. The readers share sequenceLength, which tells from a lead byte how many bytes to expect.
 * Decoding never fails: a broken sequence costs one byte, and reading resumes at the next.
 */
#include "platform/utf8.h"

namespace platform {

namespace {

// Length of the sequence that starts with this byte, or 0 when it cannot start one.
int sequenceLength(unsigned char b) {
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 0;
}

}  // namespace

// The bytes C3 A9 21 give 0, 2, 3: two starts and the size. An empty text gives just 0.
std::vector<std::size_t> codePointBoundaries(std::string_view text) {
    std::vector<std::size_t> starts;
    std::size_t i = 0;
    while (i < text.size()) {
        starts.push_back(i);
        const int n = sequenceLength(static_cast<unsigned char>(text[i]));
        // The length is checked first, so the loop below never reads past the end.
        bool ok = n > 0 && i + n <= text.size();
        for (int k = 1; ok && k < n; ++k)
            ok = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        i += ok ? n : 1;
    }
    starts.push_back(text.size());
    return starts;
}

std::vector<char32_t> decodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int n = sequenceLength(b);
        // A byte that cannot start a sequence, or a sequence cut off by the end, yields one
        // U+FFFD.
        if (n == 0 || i + n > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for two, three or four
        // bytes. E2 82 AC starts as 2, then becomes 0x82 and finally 0x20AC.
        char32_t cp = n == 1 ? b : (b & (0x7F >> n));
        bool ok = true;
        for (int k = 1; k < n; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a bad continuation byte only the lead is skipped, so C3 41 gives U+FFFD and then
        // 'A', which is not swallowed.
        i += ok ? n : 1;
    }
    return out;
}

// The value's size picks one to four bytes; each byte after the lead carries six bits. U+00E9
// becomes C3 A9.
std::string encodeUtf8(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

// Asking for more code points than there are returns the whole text.
std::string utf8Prefix(std::string_view text, std::size_t codePoints) {
    std::size_t i = 0, count = 0;
    while (i < text.size() && count < codePoints) {
        const int n = sequenceLength(static_cast<unsigned char>(text[i]));
        i += (n == 0 || i + n > text.size()) ? 1 : n;
        ++count;
    }
    return std::string(text.substr(0, i));
}

std::size_t utf8Length(std::string_view text) {
    return decodeUtf8(text).size();
}

}  // namespace platform
