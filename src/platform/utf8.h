#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Splits UTF-8 into code points; a broken byte becomes U+FFFD so nothing reads past the end.
std::vector<char32_t> decodeUtf8(std::string_view text);
std::string encodeUtf8(char32_t cp);
// The first n code points of a UTF-8 text (used by typewriter effects).
std::string utf8Prefix(std::string_view text, std::size_t codePoints);
std::size_t utf8Length(std::string_view text);
// Byte offset where each code point starts, as decodeUtf8 splits them, then the text's size.
std::vector<std::size_t> codePointBoundaries(std::string_view text);

}  // namespace platform
