// Random: the match generator's ranges and reproducibility.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"

using namespace tf;

namespace {

TEST(Random, IntegerRangeExcludesTheUpperBound) {
    Random r(7);
    std::map<int, int> seen;
    for (int i = 0; i < 20000; ++i)
        ++seen[r.Range(-2, 3)];
    ASSERT_EQ(seen.size(), 5u) << "every value of -2..2 and nothing else";
    EXPECT_EQ(seen.begin()->first, -2);
    EXPECT_EQ(seen.rbegin()->first, 2);
    // 20000 draws over five values give about 4000 each. The fixed seed makes the counts the same
    // on each run, so the tolerance cannot fail by chance.
    for (auto& [v, n] : seen)
        EXPECT_NEAR(n, 4000, 400) << v;
}

TEST(Random, EqualOrReversedIntegerBoundsGiveTheLower) {
    Random r(3);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(r.Range(4, 4), 4);
        EXPECT_EQ(r.Range(9, 2), 9);
    }
}

TEST(Random, FloatRangeIncludesBothBounds) {
    // The smallest possible range: every draw rounds to one bound or the other, so both must come up.
    Random r(11);
    const float lo = 1.0f, hi = std::nextafter(1.0f, 2.0f);
    int atLo = 0, atHi = 0;
    for (int i = 0; i < 10000; ++i) {
        float v = r.Range(lo, hi);
        ASSERT_GE(v, lo);
        ASSERT_LE(v, hi);
        atLo += v == lo;
        atHi += v == hi;
    }
    // A draw equals one bound or the other, so a full sum means that nothing else came up.
    EXPECT_EQ(atLo + atHi, 10000);
    EXPECT_GT(atLo, 4000);
    EXPECT_GT(atHi, 4000);

    // A short ordinary range stays inside and reaches close to both ends; either order works.
    float mn = 10, mx = -10;
    // A double, because adding 100000 values in float would gather rounding errors.
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        // Here the bounds are swapped and the range still works, unlike the integer form, which
        // returns its first argument.
        float v = r.Range(0.7f, 0.1f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.7f);
        mn = std::min(mn, v);
        mx = std::max(mx, v);
        sum += v;
    }
    EXPECT_LT(mn, 0.1001f);
    EXPECT_GT(mx, 0.6999f);
    // The mean of an even spread is (0.1 + 0.7) / 2 = 0.4.
    EXPECT_NEAR(sum / 100000, 0.4, 0.005);
}

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 200; ++i) {
        int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        // Once a difference is found, c is no longer drawn; a and b are drawn in step throughout.
        differs = differs || x != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
    World w1(5), w2(5);
    EXPECT_EQ(w1.random().NextU32(), w2.random().NextU32()) << "each World is seeded";
}

TEST(Random, WeightedIndexRespectsZeroWeights) {
    Random r(9);
    std::vector<int> counts(4);
    const std::vector<float> weights{0, 3, 0, 1};
    for (int i = 0; i < 8000; ++i) {
        int k = r.WeightedIndex(weights);
        ASSERT_TRUE(k == 1 || k == 3) << k;
        ++counts[static_cast<size_t>(k)];
    }
    // Weights 3 and 1 give index 1 three quarters of the draws: 8000 * 3 / 4 = 6000.
    EXPECT_NEAR(counts[1], 6000, 300);
    // With no weight above zero there is nothing to pick, and -1 says so.
    EXPECT_EQ(r.WeightedIndex({0, 0}), -1);
    EXPECT_EQ(r.WeightedIndex({}), -1);
    EXPECT_EQ(r.WeightedIndex({0, 0, 2}), 2);
}

} // namespace
