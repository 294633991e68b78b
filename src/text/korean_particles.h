#pragma once

#include <string>
#include <string_view>

// Korean particles take one of two forms after a noun, chosen by whether its last syllable ends
// in a consonant (버섯이, 소시지가). Names are put into texts at run time, so the choice is made
// here rather than written as "이/가".

// A precomposed Hangul syllable (가 to 힣), as an input method commits it.
constexpr bool isHangulSyllable(char32_t c) {
    return c >= 0xAC00 && c <= 0xD7A3;
}

// True when the last character of the word ends in a consonant when read aloud: a Hangul
// syllable with a final consonant, or a digit read with one (영, 일, 삼, 육, 칠, 팔).
bool hasFinalConsonant(std::string_view word);

// The subject particle (이/가), the object particle (을/를) and the topic particle (은/는).
std::string_view subjectParticle(std::string_view word);
std::string_view objectParticle(std::string_view word);
std::string_view topicParticle(std::string_view word);

// Replaces each "{이}", "{을}" or "{은}" in the text by the particle that fits the word just
// before it.
std::string agreeParticles(std::string_view text);
