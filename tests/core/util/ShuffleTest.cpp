// The in-place list shuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/profile/Config.h"

namespace {

using game::Config;

TEST(ShuffleTest, KeepsTheItemsAndMovesThemUniformly) {
    std::vector<int> none;
    Config::Shuffle(none);
    EXPECT_TRUE(none.empty());
    std::vector<int> one{7};
    Config::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});

    // Two items swap half of the time.
    int swapped = 0;
    constexpr int kRuns = 4000;
    for (int run = 0; run < kRuns; ++run) {
        std::vector<std::string> pair{"a", "b"};
        Config::Shuffle(pair);
        swapped += pair[0] == "b";
    }
    EXPECT_NEAR(swapped, kRuns / 2, kRuns / 10);

    // Every order of three items comes up about a sixth of the time.
    std::map<std::vector<int>, int> orders;
    for (int run = 0; run < 6000; ++run) {
        std::vector<int> three{1, 2, 3};
        Config::Shuffle(three);
        std::vector<int> sorted = three;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
        orders[three] += 1;
    }
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 200);
}

} // namespace
