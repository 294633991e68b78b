#include "monkey/monkey.h"

#include <gtest/gtest.h>

namespace {

// A short monkey in every room for each of a few seeds; the long runs use skewer-monkey.
class MonkeyRun : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeyRun, EveryRuleHoldsInEveryRoom) {
    Monkey monkey(GetParam());
    const Monkey::Report report = monkey.run(7 * 3000, 3000);
    EXPECT_EQ(report.broken, "");
    EXPECT_EQ(report.roomsSeen.size(), 7u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
