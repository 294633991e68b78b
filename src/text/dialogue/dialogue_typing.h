#pragma once

#include <string_view>

// The typewriter counts characters, not bytes: Korean syllables take three bytes in UTF-8.

// Number of characters (code points) in a UTF-8 text.
int countCharacters(std::string_view text);

// The first `count` characters of the text (all of it when it is shorter, none below 1).
std::string_view firstCharacters(std::string_view text, int count);

// The character at `index`, counted from 0; 0 outside the text.
char32_t characterAt(std::string_view text, int index);

// 1 if the character blips while typed, 0 for the silent blanks and punctuation.
int checkCharacterPass(char32_t character);
