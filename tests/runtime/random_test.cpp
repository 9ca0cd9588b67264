/*
 * Checks the random generator's ranges, spread and repeatability by drawing many values from fixed
 * seeds, so a pass or failure repeats from run to run. Each test builds its own generators, so
 * draws in one cannot shift another's sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "runtime/core/Random.h"

TEST(Random, NextStaysInTheUnitInterval) {
    rt::Random random(7);
    for (int i = 0; i < 10000; ++i) {
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST(Random, RandomRangeCoversBothEndsEvenly) {
    rt::Random random(3);
    std::map<int, int> counts;
    for (int i = 0; i < 30000; ++i)
        ++counts[random.randomRange(1, 3)];
    ASSERT_EQ(counts.size(), 3u);  // nothing outside 1..3
    // Each value is expected 10000 times with a standard deviation near 82, so 500 allows about
    // six deviations.
    for (int value = 1; value <= 3; ++value)
        EXPECT_NEAR(counts[value], 10000, 500) << value;

    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(random.randomRange(1, 1), 1);
    std::map<int, int> signedCounts;
    for (int i = 0; i < 7000; ++i)
        ++signedCounts[random.randomRange(-3, 3)];
    EXPECT_EQ(signedCounts.begin()->first, -3);
    EXPECT_EQ(signedCounts.rbegin()->first, 3);
    EXPECT_EQ(signedCounts.size(), 7u);
}

TEST(Random, GetRandomStaysWithinItsRange) {
    rt::Random random(11);
    double low = 1e9, high = -1e9;
    for (int i = 0; i < 10000; ++i) {
        const double r = random.getRandom(-60, 60);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    EXPECT_GE(low, -60);
    // Of 10000 even draws over a width of 120, about 83 should land in this lowest unit.
    EXPECT_LT(low, -59);
    EXPECT_LT(high, 60);
    EXPECT_GT(high, 59);
}

TEST(Random, ASeedRepeatsTheRun) {
    auto draw = [](rt::Random& random) {
        std::vector<double> values;
        for (int i = 0; i < 20; ++i)
            values.push_back(random.next());
        return values;
    };
    rt::Random a(42), b(42), c(43);
    const auto first = draw(a);
    EXPECT_EQ(first, draw(b));
    EXPECT_NE(first, draw(c));
    // By now a has made 20 draws, so matching first again requires setSeed to restart the
    // sequence.
    a.setSeed(42);
    EXPECT_EQ(first, draw(a));
}
