/*
 * Turns doubles into short text that reads back exactly, and such text back into doubles. The
 * public pair uses std::to_chars and std::from_chars where the library announces them, and
 * otherwise forwards to the portable pair, which is built on snprintf and strtod and is compiled
 * in both cases.
 */
#include "platform/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

std::string shortestNumberPortable(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0) return sign + "0";
    // The fewest significant digits that round-trip; printf rounds correctly, so those digits
    // are the closest such decimal.
    char buf[40];
    // Precision counts the digits after the point, so 16 already gives the 17 significant digits
    // that are enough for every double; 0.1 stops at precision 0 with "1e-01".
    for (int precision = 0; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision, std::fabs(value));
        if (std::strtod(buf, nullptr) == std::fabs(value)) break;
    }
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    // Here p stands on the "e", so 0.0015, printed as "1.5e-03", yields digits "15" and exponent
    // -3.
    const int exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string scientific = digits.substr(0, 1);
    if (digits.size() > 1) scientific += "." + digits.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += exp;

    std::string fixed;
    const int count = static_cast<int>(digits.size());
    if (exponent < 0) {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (count - 1 <= exponent) {
        // For 1200 the digits are "12" and the exponent is 3, so two zeros are added.
        fixed = digits + std::string(static_cast<std::size_t>(exponent - (count - 1)), '0');
    } else {
        fixed = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    }
    // 10000 ties with "1e+04" and stays fixed; 100000 is longer than "1e+05" and turns scientific.
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

std::optional<double> readNumberPortable(std::string_view text) {
    // strtod would accept a plus sign, leading blanks and hex, so these are refused beforehand.
    if (text.empty() || text[0] == '+' || text.find_first_of(" \t\n\r\f\vxX") != text.npos)
        return std::nullopt;
    const std::string s(text);
    char* end = nullptr;
    const double value = std::strtod(s.c_str(), &end);
    // A number with a tail, such as "12ab", is refused too.
    if (end == s.c_str() || end != s.c_str() + s.size()) return std::nullopt;
    return value;
}

#if defined(__cpp_lib_to_chars)

std::string shortestNumber(double value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc{} ? std::string(buf, end) : std::string();
}

std::optional<double> readNumber(std::string_view text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

#else

std::string shortestNumber(double value) {
    return shortestNumberPortable(value);
}

std::optional<double> readNumber(std::string_view text) {
    return readNumberPortable(text);
}

#endif

}  // namespace platform
