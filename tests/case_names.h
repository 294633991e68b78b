#pragma once

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>

// Parameterised cases are listed by name, so a failing one says which it is. Test names may hold
// only letters, digits and underscores: this turns a readable description ("counter 4, W1 1280",
// "-0.5") into one ("Counter4_W1_1280", "Minus0p5"). A hyphen inside a word joins it.
inline std::string caseName(std::string_view description) {
    std::string name;
    bool wordStart = true;
    for (const char c : description) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            wordStart = false;
        } else if (c == '-') {
            // A minus sign before a number; inside a word ("passer-by") it only joins.
            if (wordStart) name += "Minus";
        } else if (c == '.') {
            name += "p";
            wordStart = false;
        } else if (c == ',' || c == '/') {
            if (!name.empty() && name.back() != '_') name += '_';
            wordStart = true;
        } else {
            wordStart = true;
        }
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name.empty() ? std::string("Case") : name;
}

// The parts written one after another with blanks, for a description made of numbers.
template <class... Parts>
std::string caseName(const Parts&... parts) {
    std::ostringstream text;
    ((text << parts << ", "), ...);
    return caseName(std::string_view(text.str()));
}
