/*
 * Walks UTF-8 text by character for the typewriter. Counting, cutting and decoding all rest on one
 * test: a character starts at each byte that isn't a continuation byte.
 */
#include "text/dialogue/dialogue_typing.h"

#include <array>
#include <cstddef>

namespace {

bool isContinuationByte(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Byte offset where character `index` starts, or text.size() when the text is shorter.
std::size_t offsetOfCharacter(std::string_view text, int index) {
    std::size_t offset = 0;
    for (int seen = 0; offset < text.size(); ++offset) {
        if (isContinuationByte(static_cast<unsigned char>(text[offset]))) continue;
        // In "가a", index 1 passes over the syllable's two continuation bytes and returns offset 3.
        if (seen++ == index) return offset;
    }
    return text.size();
}

constexpr std::array<char32_t, 9> kSilentCharacters = {U' ', U'.', U',', U'!', U'>',
                                                       U':', U';', U'(', U')'};

}  // namespace

int countCharacters(std::string_view text) {
    int count = 0;
    for (const char c : text) {
        if (!isContinuationByte(static_cast<unsigned char>(c))) ++count;
    }
    return count;
}

std::string_view firstCharacters(std::string_view text, int count) {
    if (count <= 0) return text.substr(0, 0);
    // The cut falls where a character starts, so a syllable is never split.
    return text.substr(0, offsetOfCharacter(text, count));
}

char32_t characterAt(std::string_view text, int index) {
    if (index < 0) return 0;
    std::size_t offset = offsetOfCharacter(text, index);
    if (offset >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[offset]);
    // The lead byte tells how many bytes follow: 가 is EA B0 80, so extra is 2, the lead gives 0xA,
    // and the loop builds 0x2B0, then 0xAC00.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t value = extra == 3   ? lead & 0x07
                     : extra == 2 ? lead & 0x0F
                     : extra == 1 ? lead & 0x1F
                                  : lead;
    while (extra-- > 0 && ++offset < text.size()) {
        value = (value << 6) | (static_cast<unsigned char>(text[offset]) & 0x3F);
    }
    return value;
}

int checkCharacterPass(char32_t character) {
    for (const char32_t silent : kSilentCharacters) {
        if (character == silent) return 0;
    }
    // Whatever isn't listed sounds, '?' included.
    return 1;
}
