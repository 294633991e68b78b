/*
 * Checks how descriptions turn into test names, and walks gtest's own registry to see that
 * parameterised cases do not keep bare index names.
 */
#include "case_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

TEST(CaseNames, DescriptionsBecomeTestNames) {
    struct Case {
        const char* description;
        const char* name;
    };
    for (const Case& c :
         {Case{"closing time", "ClosingTime"}, Case{"counter level, 4", "CounterLevel_4"},
          Case{"from, 0.3, to, -1", "From_0p3_To_Minus1"}, Case{"passer-by", "Passerby"},
          Case{"", "Case"}})
        EXPECT_EQ(caseName(std::string_view(c.description)), c.name);
    // The parts are first joined to "city, 2, to, 8, "; each comma becomes an underscore and the
    // last one is trimmed.
    EXPECT_EQ(caseName("city", 2, "to", 8), "City_2_To_8");
}

// gtest names an unnamed case by its index; every parameterised case here says what it is.
TEST(CaseNames, EveryParameterisedCaseIsNamedByItsCase) {
    const auto* unit = ::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit->total_test_suite_count(); ++s) {
        const auto* suite = unit->GetTestSuite(s);
        for (int t = 0; t < suite->total_test_count(); ++t) {
            const auto* info = suite->GetTestInfo(t);
            if (!info->value_param()) continue;
            const std::string name = info->name();
            // Only the part after the last slash names the case: "3" fails and "City_3" passes. An
            // empty part fails too, since all_of holds for an empty range.
            const std::string last = name.substr(name.rfind('/') + 1);
            EXPECT_FALSE(std::ranges::all_of(last, [](unsigned char c) { return std::isdigit(c); }))
                << suite->name() << "." << name;
        }
    }
}

}  // namespace
