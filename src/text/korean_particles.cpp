/*
 * Picks the form of a Korean particle from the end of the word before it. hasFinalConsonant
 * decides, choose turns that into one of two forms, and the single-particle functions and
 * agreeParticles both go through choose.
 */
#include "text/korean_particles.h"

#include <array>

#include "platform/utf8.h"

namespace {

constexpr char32_t kFirstSyllable = 0xAC00;
// Each syllable block holds 28 final-consonant slots; slot 0 is "no final consonant".
constexpr char32_t kFinalSlots = 28;

struct ParticlePair {
    std::string_view marker;
    std::string_view afterConsonant;
    std::string_view afterVowel;
};

// The three particle functions pick rows by position, so the order subject, object, topic must
// stay.
constexpr std::array<ParticlePair, 3> kParticles{{
    {"{이}", "이", "가"},
    {"{을}", "을", "를"},
    {"{은}", "은", "는"},
}};

// Digits as they are read: 영 일 이 삼 사 오 육 칠 팔 구.
constexpr std::string_view kDigitsWithFinal = "013678";

std::string_view choose(std::string_view word, const ParticlePair& pair) {
    return hasFinalConsonant(word) ? pair.afterConsonant : pair.afterVowel;
}

}  // namespace

bool hasFinalConsonant(std::string_view word) {
    const std::vector<char32_t> codes = platform::decodeUtf8(word);
    if (codes.empty()) return false;
    const char32_t last = codes.back();
    // The remainder is the final-consonant slot: 섯 (0xC12F) gives 5423 % 28 = 19, so true; 지
    // (0xC9C0) gives 7616 % 28 = 0, so false.
    if (isHangulSyllable(last)) return (last - kFirstSyllable) % kFinalSlots != 0;
    // The bound comes before the cast, since a larger code such as 0x130 would narrow to 0x30 and
    // pass for the digit 0.
    if (last < 0x80 && kDigitsWithFinal.find(static_cast<char>(last)) != std::string_view::npos)
        return true;
    return false;
}

std::string_view subjectParticle(std::string_view word) {
    return choose(word, kParticles[0]);
}

std::string_view objectParticle(std::string_view word) {
    return choose(word, kParticles[1]);
}

std::string_view topicParticle(std::string_view word) {
    return choose(word, kParticles[2]);
}

std::string agreeParticles(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        bool replaced = false;
        for (const ParticlePair& pair : kParticles) {
            if (text.substr(i, pair.marker.size()) == pair.marker) {
                out += choose(out, pair);
                i += pair.marker.size();
                replaced = true;
                break;
            }
        }
        // Copying single bytes is enough for UTF-8: no byte of a longer character equals "{", so
        // no marker matches inside one.
        if (!replaced) out += text[i++];
    }
    return out;
}
