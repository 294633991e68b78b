#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

namespace {

// The browser build formats numbers without std::to_chars; its saves must read and look the
// same as the desktop's, so the portable code is held to the standard library's.
TEST(NumberText, PortableFormattingMatchesTheStandardLibrary) {
    const double values[] = {
        0.0,     -0.0,      1.0,   37.4,  -0.5,   100.0,  1e6,
        1234567, 0.0001,    0.001, 1e-7,  1e21,   1e15,   123456789012.0,
        2.0 / 3, 0.1 + 0.2, 4.35,  99.99, -12.25, 5e-324, 1.7976931348623157e308,
        65536.0};
    for (double v : values) {
        char buf[64];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
        ASSERT_EQ(ec, std::errc{});
        EXPECT_EQ(platform::shortestNumberPortable(v), std::string(buf, end)) << v;
    }
}

TEST(NumberText, PortableReadingAcceptsWhatTheStandardLibraryDoes) {
    const char* texts[] = {"37.4", "-2",   "1e+06", "0.0001", "12abc", "", " 5",
                           "+5",   "0x10", "1e",    ".5",     "5.",    "-"};
    for (const char* t : texts) {
        double standard = 0;
        const std::string s(t);
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), standard);
        const bool standardOk = ec == std::errc{} && end == s.data() + s.size();
        const auto portable = platform::readNumberPortable(s);
        EXPECT_EQ(portable.has_value(), standardOk) << '"' << t << '"';
        if (portable && standardOk) {
            EXPECT_EQ(*portable, standard) << t;
        }
    }
}

}  // namespace
